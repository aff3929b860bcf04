#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Finite.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/PhysicsScene_local.h"
#include "Engine/Scene/GameObject.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Passes of collide-and-slide: enough for a corner of two walls and the floor.
constexpr int kSlidePasses = 4;
// Passes taking the capsule out of whatever it was pushed into.
constexpr int kRecoveryPasses = 4;
// Motions shorter than this are not swept.
constexpr float kMinMotion = 1e-5f;

}  // namespace

void CharacterController::SetRadius(float radius) {
    CheckSize(radius, "radius");
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    CheckSize(height, "height");
    if (height == height_) {
        return;
    }
    height_ = height;
    ShapeChanged();
}

ColliderShape CharacterController::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = 1;
    shape.upright = true;
    return shape;
}

void CharacterController::DescribeFields(FieldList<CharacterController>& fields) {
    DescribeColliderFields(fields, false);
    fields.Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("slopeLimit", &CharacterController::slopeLimit);
}

void CharacterController::CheckSettings() const {
    const auto fail = [this](const char* what) {
        throw std::invalid_argument(
            fmt::format("CharacterController on '{}': {}", gameObject().name(), what));
    };
    if (!std::isfinite(stepOffset) || stepOffset < 0.0f) {
        fail("stepOffset must be finite and not negative");
    }
    if (!std::isfinite(skinWidth) || skinWidth < 0.0f) {
        fail("skinWidth must be finite and not negative");
    }
    if (!std::isfinite(slopeLimit) || slopeLimit < 0.0f || slopeLimit > 180.0f) {
        fail("slopeLimit must be within 0..180 degrees");
    }
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    if (!Finite(motion)) {
        throw std::invalid_argument(fmt::format(
            "CharacterController on '{}': the motion must be finite", gameObject().name()));
    }
    CheckSettings();
    const bool wasGrounded = isGrounded();
    velocity_ = glm::vec3(0.0f);
    flags_ = CollisionFlags::None;
    if (!inWorld()) {
        LogWarning("CharacterController on '{}' is not in a physics world: it does not move",
                   gameObject().name());
        return flags_;
    }
    PhysicsScene& scene = *physicsScene();
    PhysicsBody& body = scene.BodyOf(*this);
    Transform& moved = transform();
    const glm::vec3 start = moved.TransformPoint(center());

    // Out of whatever moved into the capsule since the last move.
    glm::vec3 from = start;
    glm::vec3 push;
    for (int pass = 0; pass < kRecoveryPasses && scene.Penetration(body, from, push); ++pass) {
        from += push;
    }
    if (from == start && wasGrounded && Resting(start, motion)) {
        flags_ = CollisionFlags::Below;
        return flags_;
    }

    // Steps are climbed by rising first, walking, then coming down on what is there. That try
    // is kept when it climbed something it can stand on (not too high a step, not too steep a
    // slope) and got as far as walking on the level.
    const glm::vec3 lateral(motion.x, 0.0f, motion.z);
    Attempt attempt = Try(from, motion, 0.0f);
    if (wasGrounded && stepOffset > 0.0f && glm::length(lateral) > kMinMotion) {
        const Attempt stepped = Try(from, motion, stepOffset);
        const auto progress = [&](const Attempt& a) {
            return glm::dot(glm::vec3(a.center.x - from.x, 0.0f, a.center.z - from.z), lateral);
        };
        if (!stepped.unfit && stepped.center.y > attempt.center.y + kMinMotion &&
            progress(stepped) >= progress(attempt) - kMinMotion) {
            attempt = stepped;
        }
    }

    flags_ = attempt.flags;
    const glm::vec3 displacement = attempt.center - start;
    moved.SetPosition(moved.position() + displacement);
    scene.PlaceAt(body, attempt.center);
    RememberRest(attempt);
    const float dt = time().deltaTime();
    velocity_ = dt > 0.0f ? displacement / dt : glm::vec3(0.0f);
    return flags_;
}

bool CharacterController::Resting(const glm::vec3& start, const glm::vec3& motion) const {
    if (!rest_.valid || start != rest_.center || motion.y > 0.0f ||
        glm::length(glm::vec3(motion.x, 0.0f, motion.z)) > kMinMotion) {
        return false;
    }
    PhysicsScene& scene = *physicsScene();
    if (scene.BodyOf(*this).changedStep != rest_.ownChange || !scene.InWorld(rest_.groundBody)) {
        return false;
    }
    const PhysicsBody& ground = scene.Body(rest_.groundBody);
    return ground.id == rest_.groundId && ground.changedStep == rest_.groundChange;
}

void CharacterController::RememberRest(const Attempt& attempt) {
    rest_.valid = attempt.landedOn != nullptr && HasFlags(attempt.flags, CollisionFlags::Below) &&
                  !HasFlags(attempt.flags, CollisionFlags::Sides);
    if (!rest_.valid) {
        return;
    }
    PhysicsScene& scene = *physicsScene();
    const PhysicsBody& ground = scene.BodyOf(*attempt.landedOn);
    rest_.valid = !ground.moving;
    // As the next move will compute its start, which rounding may set apart from the centre.
    rest_.center = transform().TransformPoint(center());
    rest_.ownChange = scene.BodyOf(*this).changedStep;
    rest_.groundBody = ground.index;
    rest_.groundId = ground.id;
    rest_.groundChange = ground.changedStep;
}

CharacterController::Attempt CharacterController::Try(const glm::vec3& start,
                                                      const glm::vec3& motion,
                                                      float stepRise) const {
    Attempt attempt;
    glm::vec3 center = start;
    const float rise = stepRise + std::max(motion.y, 0.0f);
    float risen = 0.0f;
    if (rise > kMinMotion) {
        risen = Reach(center, kUp, rise, attempt.flags, nullptr);
        center += kUp * risen;
    }
    center = Slide(center, glm::vec3(motion.x, 0.0f, motion.z), attempt.flags);
    const float fall = std::min(risen, stepRise) + std::max(-motion.y, 0.0f);
    if (fall > kMinMotion) {
        SweepHit landing;
        landing.collider = nullptr;
        center -= kUp * Reach(center, -kUp, fall, attempt.flags, &landing);
        attempt.landedOn = landing.collider;
        if (landing.collider && stepRise > 0.0f) {
            // Measured from the ground under the start: the capsule floats a skin above it.
            const auto& capsule =
                static_cast<const btCapsuleShape&>(*physicsScene()->BodyOf(*this).shape);
            const float ground =
                start.y - capsule.getHalfHeight() - capsule.getRadius() - skinWidth;
            attempt.unfit = landing.point.y - ground > stepOffset + 1e-3f ||
                            (!Walkable(landing.normal) && !WalkableBeyond(center, landing.point));
        }
    }
    attempt.center = center;
    return attempt;
}

glm::vec3 CharacterController::Slide(const glm::vec3& start, const glm::vec3& motion,
                                     CollisionFlags& flags) const {
    glm::vec3 center = start;
    glm::vec3 remaining = motion;
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        const float length = glm::length(remaining);
        if (length < kMinMotion) {
            break;
        }
        const glm::vec3 direction = remaining / length;
        SweepHit hit;
        hit.collider = nullptr;
        const float travel = Reach(center, direction, length, flags, &hit);
        center += direction * travel;
        if (!hit.collider) {
            break;
        }
        // Sideways the capsule only slides: height changes come from rising and landing, so
        // that an edge or a slope is climbed only as a step.
        glm::vec3 wall(hit.normal.x, 0.0f, hit.normal.z);
        const float across = glm::length(wall);
        if (across < 1e-4f) {
            break;
        }
        wall /= across;
        remaining = direction * (length - travel);
        remaining -= wall * glm::dot(remaining, wall);
        // Never back: in a corner the slide stops.
        if (glm::dot(remaining, motion) <= 0.0f) {
            break;
        }
    }
    return center;
}

float CharacterController::Reach(const glm::vec3& center, const glm::vec3& direction,
                                 float distance, CollisionFlags& flags, SweepHit* hit) const {
    PhysicsScene& scene = *physicsScene();
    SweepHit found;
    if (!scene.Sweep(scene.BodyOf(*this), center, direction, distance + skinWidth, found)) {
        return distance;
    }
    flags |= Classify(found.normal);
    if (hit) {
        *hit = found;
    }
    // The skin is kept along the surface's normal: coming in at a slant stops earlier.
    const float facing = std::max(-glm::dot(direction, found.normal), 0.05f);
    return std::clamp(found.distance - skinWidth / facing, 0.0f, distance);
}

bool CharacterController::WalkableBeyond(const glm::vec3& center, const glm::vec3& point) const {
    // Just past the touched point, seen from the capsule's axis: the top of a step, or more of
    // the same slope.
    glm::vec3 outward(point.x - center.x, 0.0f, point.z - center.z);
    const float length = glm::length(outward);
    if (length < 1e-4f) {
        return false;
    }
    outward /= length;
    constexpr float kAhead = 0.01f;
    constexpr float kAbove = 0.05f;
    glm::vec3 normal;
    PhysicsScene& scene = *physicsScene();
    return scene.Probe(scene.BodyOf(*this), point + outward * kAhead + kUp * kAbove, -kUp,
                       2.0f * kAbove, normal) &&
           Walkable(normal);
}

CollisionFlags CharacterController::Classify(const glm::vec3& normal) {
    // A surface facing up at all is under the capsule, one facing down over it.
    constexpr float kLevel = 0.05f;
    if (normal.y > kLevel) {
        return CollisionFlags::Below;
    }
    if (normal.y < -kLevel) {
        return CollisionFlags::Above;
    }
    return CollisionFlags::Sides;
}

bool CharacterController::Walkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

}  // namespace engine
