#pragma once
// The base of the widgets that take input (buttons, toggles, sliders): an interactable flag
// which, with the canvas groups above, decides whether pointer input reaches the widget.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine::ui {

class Selectable : public Component {
public:
    bool interactable = true;

    /// `interactable`, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    template <class T>
    static void DescribeSelectableFields(FieldList<T>& fields) {
        fields.Field("interactable", &Selectable::interactable);
    }

    void Awake() override;
};

}  // namespace engine::ui
