#pragma once
// The base of what a UI element draws (images and text): a colour, and whether pointers can hit
// it. Every graphic lives on an object with a RectTransform (one is added when missing) and is
// drawn over its rectangle.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec4.hpp>

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    /// Straight (not premultiplied) RGBA, each 0..1; the canvas groups' alpha multiplies it.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Pointers over the rectangle hit this element (and stop there).
    bool raycastTarget = true;

    /// The object's RectTransform; null only before the graphic is awoken.
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    template <class T>
    static void DescribeGraphicFields(FieldList<T>& fields) {
        fields.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    void Awake() override;
};

}  // namespace engine::ui
