/*
 * Lays out UI rectangles from the top down and keeps each element's Transform in step with them.
 * Place picks the rectangle to lay out against (the parent's, a root canvas's or an empty one),
 * PlaceIn works out the size and the anchors' reference point from it, and PlaceChildren carries
 * the result down. Until the first placement the setters just store values; afterwards the
 * position is read back from the Transform. The screen-space queries walk the parent chain on
 * every call and cache nothing.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UiParts.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

// Reads the position through anchoredPosition(), since a placed source may have been moved by its
// Transform, leaving its field stale. reference_ and placed_ keep their defaults, so the copy
// returns the stored position until it is placed itself.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition()),
      sizeDelta_(other.sizeDelta_),
      rect_(other.rect_) {}

RectTransform& RectTransform::Require(GameObject& object) {
    if (RectTransform* existing = RectTransformOf(object)) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::DescribeFields(FieldList<RectTransform>& fields) {
    fields.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Awake() {
    Place();
    PlaceChildren();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == pivot_) {
        return;
    }
    pivot_ = pivot;
    Changed();
}

glm::vec2 RectTransform::anchoredPosition() const {
    if (!placed_) {
        return anchoredPosition_;
    }
    return glm::vec2(transform().localPosition()) - reference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    if (!placed_) {
        return;
    }
    if (!parentRect() && Canvas::RootOn(gameObject())) {
        Place();  // back to covering the screen
        return;
    }
    // Moving an element leaves its own rectangle, and so its children, where they are.
    WriteTransform();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    if (size == sizeDelta_) {
        return;
    }
    sizeDelta_ = size;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // The anchors already supply part of the size, and the delta takes the rest: a width of 500 in
    // a parent 800 wide with anchors at 0.25 and 0.75 leaves 500 - 400 = 100.
    delta[i] = size - ParentRectangleSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

glm::mat4 RectTransform::localToScreenMatrix() const {
    if (const RectTransform* parent = parentRect()) {
        return parent->localToScreenMatrix() * LocalMatrix(transform());
    }
    if (const Canvas* canvas = Canvas::RootOn(gameObject())) {
        return canvas->canvasToScreenMatrix();
    }
    return LocalMatrix(transform());
}

void RectTransform::GetWorldCorners(glm::vec2 (&corners)[4]) const {
    const glm::mat4 toScreen = localToScreenMatrix();
    const glm::vec2 min = rect_.min();
    const glm::vec2 max = rect_.max();
    const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(toScreen * glm::vec4(local[i], 0.0f, 1.0f));
    }
}

glm::vec2 RectTransform::screenPosition() const {
    // Column 3 is where the matrix sends the local origin, which is the pivot.
    return glm::vec2(localToScreenMatrix()[3]);
}

Canvas* RectTransform::rootCanvas() const {
    // Climbs until an object's parent has no RectTransform; a canvas on an element further down is
    // not considered.
    const RectTransform* top = this;
    while (const RectTransform* parent = top->parentRect()) {
        top = parent;
    }
    return Canvas::RootOn(top->gameObject());
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? RectTransformOf(parent->gameObject()) : nullptr;
}

void RectTransform::ForceUpdateRectTransforms() {
    Place();
    PlaceChildren();
}

glm::vec2 RectTransform::ParentRectangleSize() const {
    if (const RectTransform* parent = parentRect()) {
        return parent->rect_.size();
    }
    if (const Canvas* canvas = Canvas::RootOn(gameObject())) {
        return canvas->rectangle().size();
    }
    return {0.0f, 0.0f};
}

void RectTransform::Place() {
    if (const RectTransform* parent = parentRect()) {
        PlaceIn(parent->rect_);
        return;
    }
    if (const Canvas* canvas = Canvas::RootOn(gameObject())) {
        // A root canvas covers the screen, whatever its own values say.
        anchorMin_ = {0.0f, 0.0f};
        anchorMax_ = {1.0f, 1.0f};
        pivot_ = {0.0f, 0.0f};
        sizeDelta_ = {0.0f, 0.0f};
        anchoredPosition_ = {0.0f, 0.0f};
        // With placed_ cleared, PlaceIn takes the zero position stored above instead of deriving
        // one from wherever the Transform now stands.
        placed_ = false;
        PlaceIn(canvas->rectangle());
        return;
    }
    // Outside any canvas: laid out against an empty rectangle at the origin.
    PlaceIn(Rect{});
}

void RectTransform::PlaceIn(const Rect& parent) {
    // Must be read before reference_ changes, because a placed element derives it from the
    // Transform and the old reference.
    const glm::vec2 position = anchoredPosition();
    // In a parent from (0, 0) to (800, 600), with anchors and pivot at 0.5 and a delta of (100,
    // 100), rect_ runs from (-50, -50) to (50, 50) and reference_ is (400, 300); position (10, 20)
    // then puts the Transform at (410, 320).
    const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    reference_ = parent.min() + parent.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    anchoredPosition_ = position;
    placed_ = true;
    WriteTransform();
}

// Calls PlaceIn directly, as the parent's rectangle is at hand. A child without a RectTransform
// ends the descent, so elements below it are not reached.
void RectTransform::PlaceChildren() {
    for (const Transform* child : transform().children()) {
        if (RectTransform* childRect = RectTransformOf(child->gameObject())) {
            childRect->PlaceIn(rect_);
            childRect->PlaceChildren();
        }
    }
}

void RectTransform::Changed() {
    if (placed_) {
        Place();
        PlaceChildren();
    }
}

void RectTransform::WriteTransform() {
    Transform& own = transform();
    const glm::vec3 local = own.localPosition();
    const glm::vec2 wanted = anchoredPosition_ + reference_;
    if (local.x != wanted.x || local.y != wanted.y) {
        own.SetLocalPosition({wanted, local.z});
    }
}

}  // namespace engine::ui
