// What each kind of tween reads from its target when it starts, and writes as it plays.

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens_local.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

// Exact at both ends, so a tween starts where its target was and lands on its end value.
template <class V>
V Lerp(const V& from, const V& to, float e) {
    // Rounding can make the computed form miss `to`, so e == 1 returns `to` itself. Otherwise 2 to
    // 10 at e 0.25 gives 4, and e above 1 carries on past `to`.
    return e == 1.0f ? to : from + (to - from) * e;
}

// `jumps` parabolic hops over progress e: 0 at each landing, 1 at each top.
float Hop(int jumps, float e) {
    const float phase = static_cast<float>(jumps) * e;
    const float f = phase - std::floor(phase);
    // With two jumps, e 0.25 gives phase 0.5, f 0.5 and a height of 1; e 0.5 gives phase 1, f 0
    // and a landing.
    return 4.0f * f * (1.0f - f);
}

// The part a slot writes.
Transform& TransformAt(void* target) {
    return *static_cast<Transform*>(target);
}

// The cast is unchecked and makes no base-class adjustment, so the pointer must have been stored
// as a T*. The slot's kind alone selects T.
template <class T>
T& PartAt(void* target) {
    return *static_cast<T*>(target);
}

}  // namespace

// Begin calls this when play starts, so a target moved during the delay starts from where it then
// is. Values narrower than a vec4 are padded with zeros, and WriteTarget must read the same
// components back.
glm::vec4 Tweens::ReadTarget(const Slot& slot) {
    switch (slot.kind) {
        case Kind::Position:
        case Kind::Jump:
            return glm::vec4(TransformAt(slot.target).position(), 0.0f);
        case Kind::LocalPosition:
        case Kind::LocalY:
        case Kind::LocalJump:
            return glm::vec4(TransformAt(slot.target).localPosition(), 0.0f);
        case Kind::Rotation:
            return PackRotation(TransformAt(slot.target).rotation());
        case Kind::LocalRotation:
            return PackRotation(TransformAt(slot.target).localRotation());
        case Kind::Scale:
            return glm::vec4(TransformAt(slot.target).localScale(), 0.0f);
        case Kind::AnchoredPosition:
            return glm::vec4(PartAt<ui::RectTransform>(slot.target).anchoredPosition(), 0.0f, 0.0f);
        case Kind::SizeDelta:
            return glm::vec4(PartAt<ui::RectTransform>(slot.target).sizeDelta(), 0.0f, 0.0f);
        case Kind::GroupAlpha:
            return glm::vec4(PartAt<ui::CanvasGroup>(slot.target).alpha, 0.0f, 0.0f, 0.0f);
        case Kind::GraphicAlpha:
            // Alpha is kept in x, where WriteTarget reads it, although it comes from the colour's
            // w.
            return glm::vec4(PartAt<ui::Graphic>(slot.target).color.w, 0.0f, 0.0f, 0.0f);
        case Kind::GraphicColor:
            return PartAt<ui::Graphic>(slot.target).color;
        case Kind::Float:
            break;
    }
    // A float tween has no target to read, so Begin gets back the start value the slot already
    // holds.
    return slot.from;
}

// `e` is the eased progress from Advance, or exactly 1 from Finish. Back and Elastic take it
// outside 0 to 1, and nothing here clamps the results.
void Tweens::WriteTarget(Slot& slot, float e) {
    switch (slot.kind) {
        case Kind::Position:
            TransformAt(slot.target).SetPosition(Lerp(glm::vec3(slot.from), glm::vec3(slot.to), e));
            return;
        case Kind::LocalPosition:
            TransformAt(slot.target)
                .SetLocalPosition(Lerp(glm::vec3(slot.from), glm::vec3(slot.to), e));
            return;
        case Kind::LocalY: {
            Transform& transform = TransformAt(slot.target);
            // Read afresh at each step, so x and z changed by other code during the tween survive.
            glm::vec3 position = transform.localPosition();
            position.y = Lerp(slot.from.y, slot.to.y, e);
            transform.SetLocalPosition(position);
            return;
        }
        case Kind::Jump:
        case Kind::LocalJump: {
            glm::vec3 position = Lerp(glm::vec3(slot.from), glm::vec3(slot.to), e);
            if (e != 1.0f) {
                // The hop is added to the straight line between the ends: y from 0 to 4 with
                // height 3 and one jump is at 2 + 3 = 5 when e is 0.5.
                position.y += slot.jumpHeight * Hop(slot.jumps, e);
            }
            if (slot.kind == Kind::Jump) {
                TransformAt(slot.target).SetPosition(position);
            } else {
                TransformAt(slot.target).SetLocalPosition(position);
            }
            return;
        }
        case Kind::Rotation:
        case Kind::LocalRotation: {
            const glm::quat to = UnpackRotation(slot.to);
            // slerp may negate an end to take the shorter way round, so the last step writes `to`
            // itself.
            const glm::quat rotation =
                e == 1.0f ? to : glm::slerp(UnpackRotation(slot.from), to, e);
            if (slot.kind == Kind::Rotation) {
                TransformAt(slot.target).SetRotation(rotation);
            } else {
                TransformAt(slot.target).SetLocalRotation(rotation);
            }
            return;
        }
        case Kind::Scale:
            TransformAt(slot.target)
                .SetLocalScale(Lerp(glm::vec3(slot.from), glm::vec3(slot.to), e));
            return;
        case Kind::AnchoredPosition:
            PartAt<ui::RectTransform>(slot.target)
                .SetAnchoredPosition(Lerp(glm::vec2(slot.from), glm::vec2(slot.to), e));
            return;
        case Kind::SizeDelta:
            PartAt<ui::RectTransform>(slot.target)
                .SetSizeDelta(Lerp(glm::vec2(slot.from), glm::vec2(slot.to), e));
            return;
        case Kind::GroupAlpha:
            PartAt<ui::CanvasGroup>(slot.target).alpha = Lerp(slot.from.x, slot.to.x, e);
            return;
        case Kind::GraphicAlpha:
            PartAt<ui::Graphic>(slot.target).color.w = Lerp(slot.from.x, slot.to.x, e);
            return;
        case Kind::GraphicColor:
            PartAt<ui::Graphic>(slot.target).color = Lerp(slot.from, slot.to, e);
            return;
        case Kind::Float:
            // Exceptions from this callable pass through to Run or Finish, which log them.
            slot.set(Lerp(slot.from.x, slot.to.x, e));
            return;
    }
}

}  // namespace engine
