#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta, as UI designers know them.
//
// Spaces. An element's local space has its origin at its pivot; its rect() is given in it. The
// object's Transform holds the element's place in its parent's local space: its local x and y
// are kept equal to anchoredPosition() plus the anchors' reference point in the parent, while z,
// the rotation and the scale are the Transform's own. So moving the Transform (a tween) moves
// the anchored position with it, and a change of the parent's rectangle (a resized screen)
// moves the Transform so that the anchored position stays. Screen space is the canvas's: the
// root canvas maps its local space to screen pixels by its scale factor alone; the Transform of
// the canvas's own object is not used. From a scene file, the anchored position is the
// "anchoredPosition" field; the Transform's authored x and y are replaced by it.
//
// Changes through the setters take effect at once for this element and everything under it;
// changes the element cannot see (a new parent, a resized screen) are caught up when the canvases
// update (every frame before the pointer events, before drawing, and on ForceUpdateCanvases).

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    RectTransform() = default;
    /// The copy keeps the values and places itself when its object goes live.
    RectTransform(const RectTransform& other);

    /// The object's RectTransform, added (with the default values) when it has none.
    static RectTransform& Require(GameObject& object);

    /// Where the element's corners hang on the parent's rectangle, as fractions of it (0, 0 is
    /// the bottom-left, 1, 1 the top-right). Default (0.5, 0.5) for both.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The point the element turns and scales about, as a fraction of its rectangle.
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    /// The pivot's position relative to the anchors' reference point.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// The size beyond what the anchors span (the plain size when both anchors are equal).
    /// Default (100, 100).
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size);
    /// Gives the rectangle this size along `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in the element's local space (origin at the pivot).
    const Rect& rect() const { return rect_; }
    /// Maps the element's local space to screen pixels (see the banner for the spaces).
    glm::mat4 localToScreenMatrix() const;
    /// The rectangle's corners in screen pixels: bottom-left, top-left, top-right,
    /// bottom-right.
    void GetWorldCorners(glm::vec2 (&corners)[4]) const;
    /// The pivot in screen pixels.
    glm::vec2 screenPosition() const;

    /// The canvas at the top of this element's UI hierarchy, or null when it is in none.
    Canvas* rootCanvas() const;
    /// The RectTransform of the parent object, or null at the top of a UI hierarchy.
    RectTransform* parentRect() const;

    /// Places this element and everything under it against the parent's rectangle now.
    void ForceUpdateRectTransforms();

    static void DescribeFields(FieldList<RectTransform>& fields);

protected:
    void Awake() override;

private:
    friend class UiElementList;

    // Places this element against its parent's rectangle, or covers its canvas when it is the
    // root of one.
    void Place();
    glm::vec2 ParentRectangleSize() const;
    // Recomputes the rectangle and the anchors' reference point from the parent's rectangle,
    // keeping the anchored position, and moves the Transform to match.
    void PlaceIn(const Rect& parent);
    // Places the RectTransforms of the child objects, and theirs.
    void PlaceChildren();
    // After a setter: this element and its subtree, once it has been placed a first time.
    void Changed();
    void WriteTransform();

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    // The authored value until the first placement; afterwards the Transform holds it.
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    // The anchors' reference point in the parent's local space at the last placement.
    glm::vec2 reference_{0.0f, 0.0f};
    bool placed_ = false;
};

}  // namespace engine::ui
