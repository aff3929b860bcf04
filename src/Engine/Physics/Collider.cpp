/*
 * Connects a collider component to the physics scene that holds its body. Setters check a value,
 * store it and call ShapeChanged, which has the scene read the shape again, while the enable,
 * disable and destroy hooks enter, leave and forget the body. PhysicsScene writes scene_ and
 * body_; the code here only reads them.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsScene_local.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

// scene_ and body_ keep their defaults, null and -1: a copied index would make two colliders claim
// one body.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        throw std::invalid_argument("a collider's center must be finite");
    }
    if (center == center_) {
        return;
    }
    center_ = center;
    ShapeChanged();
}

// A set scene_ is not enough: a disabled collider keeps its scene and body slot for the next
// enable.
bool Collider::inWorld() const {
    return scene_ && scene_->InWorld(body_);
}

Rigidbody* Collider::attachedRigidbody() const {
    return inWorld() ? scene_->Body(body_).rigidbody : nullptr;
}

void Collider::CheckSize(float value, const char* field) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(
            fmt::format("a collider's {} must be finite and not negative, not {}", field, value));
    }
}

void Collider::ShapeChanged() {
    if (scene_) {
        scene_->Reshape(*this);
        return;
    }
    // Refused when enabled (authored values that made no shape): the new values may do.
    if (isActiveAndEnabled()) {
        if (PhysicsWorld* world = PhysicsWorld::Of(graph())) {
            world->scene().Enter(*this);
        }
    }
}

void Collider::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Of(graph());
    if (!world) {
        LogWarning(
            "collider on '{}': its scene graph has no physics world, so it collides with "
            "nothing",
            gameObject().name());
        return;
    }
    world->scene().Enter(*this);
}

void Collider::OnDisable() {
    if (scene_) {
        scene_->Leave(*this);
    }
}

// Unlike Leave, Forget also clears scene_ and body_ and gives up the slot, so the scene keeps no
// pointer to a destroyed collider.
void Collider::OnDestroy() {
    if (scene_) {
        scene_->Forget(*this);
    }
}

}  // namespace engine
