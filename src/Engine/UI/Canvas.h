#pragma once
// A screen-space canvas: the root of a UI hierarchy drawn over the 3D scene. A canvas is a root
// canvas when its object's parent is not a UI element (has no RectTransform); its rectangle then
// covers the screen, in canvas units of scaleFactor() pixels each. A canvas deeper in a UI
// hierarchy is part of the root canvas above it (drawn with it, in hierarchy order).
//
// Root canvases draw in increasing sortingOrder, later ones on top; those with the same order
// in the order they were enabled. A canvas needs its graph's UiSystem to be drawn and to take
// pointer events.

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {
class SceneGraph;
}

namespace engine::ui {

class Canvas : public Component {
public:
    /// Draw order among root canvases.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit: the root canvas's, set by a CanvasScaler on its object
    /// when there is one, else by SetScaleFactor. 1 by default.
    float scaleFactor() const;
    /// Throws std::invalid_argument unless `factor` is finite and above 0. A CanvasScaler on the
    /// object replaces it at the next canvas update.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    /// This canvas when it is a root one, else the root canvas above it (null when it has none).
    Canvas* rootCanvas() const;
    /// The root canvas's rectangle in its own space: from (0, 0) to the screen's size in canvas
    /// units.
    const Rect& rectangle() const;
    /// Maps the root canvas's space to screen pixels.
    glm::mat4 canvasToScreenMatrix() const;

    /// The object's canvas when it is an enabled root canvas, else null.
    static Canvas* RootOn(const GameObject& object);
    /// Brings the scale, the rectangles and the layout groups of every canvas of the graph up to
    /// date now (nothing for a graph without a UiSystem).
    static void ForceUpdateCanvases(const SceneGraph& graph);

    static void DescribeFields(FieldList<Canvas>& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    // Takes the screen's size and the scale factor (the scaler's when there is one); returns
    // whether the rectangle changed.
    bool Refresh(glm::vec2 screenSize);

    float scaleFactor_ = 1.0f;
    glm::vec2 screenSize_{0.0f, 0.0f};
    Rect rect_{};
};

}  // namespace engine::ui
