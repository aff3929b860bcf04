// The bodies of the physics scene: giving colliders a Bullet object, putting it in and out of
// Bullet's world, and mirroring transforms, shapes and layers into it.

#include "Engine/Core/Log.h"
#include "Engine/Math/Finite.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsScene_local.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TypeName.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// Below this a shape is degenerate for Bullet's algorithms; smaller sizes are rounded up to it.
constexpr float kMinExtent = 1e-4f;

bool ValidSize(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// What makes authored values unusable, or empty when they are fine.
std::string_view ShapeProblem(const ColliderShape& shape, const glm::vec3& center) {
    if (!Finite(center)) {
        return "its center is not finite";
    }
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            if (!ValidSize(shape.size.x) || !ValidSize(shape.size.y) || !ValidSize(shape.size.z)) {
                return "its size must be finite and not negative";
            }
            break;
        case ColliderShape::Kind::Capsule:
            if (shape.axis < 0 || shape.axis > 2) {
                return "its direction must be 0, 1 or 2";
            }
            if (!ValidSize(shape.height)) {
                return "its height must be finite and not negative";
            }
            [[fallthrough]];
        case ColliderShape::Kind::Sphere:
            if (!ValidSize(shape.radius)) {
                return "its radius must be finite and not negative";
            }
            break;
        case ColliderShape::Kind::Plane:
            break;
    }
    return {};
}

std::unique_ptr<btCollisionShape> MakeShape(ColliderShape::Kind kind) {
    switch (kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<ResizableBox>();
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(0.5f);
        case ColliderShape::Kind::Capsule:
            return std::make_unique<ResizableCapsule>();
        case ColliderShape::Kind::Plane:
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
    }
    return nullptr;
}

// Turns Bullet's Y capsule onto the collider's axis.
glm::quat AxisTurn(int axis) {
    const float quarter = glm::half_pi<float>();
    switch (axis) {
        case 0:
            return glm::angleAxis(-quarter, glm::vec3(0, 0, 1));
        case 2:
            return glm::angleAxis(quarter, glm::vec3(1, 0, 0));
        default:
            return glm::quat(1, 0, 0, 0);
    }
}

int CollisionFlagsOf(const PhysicsBody& body) {
    int flags =
        body.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (body.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    return flags;
}

}  // namespace

PhysicsScene::PhysicsScene(SceneGraph& graph, const LayerCollisionMatrix& matrix)
    : graph_(graph),
      matrix_(matrix),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &configuration_) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // New pairs are looked for when a moving collider's leaf changes, against the leaves near it:
    // comparing the trees whole at every step finds every lasting pair again, which grows
    // faster than the world. A moving leaf is stretched by half its size along the motion, so
    // that a walker changes its leaf, and looks, only every few steps.
    broadphase_.m_prediction = 0.5f;
}

PhysicsScene::~PhysicsScene() {
    for (const auto& body : bodies_) {
        if (!body) {
            continue;
        }
        if (body->listIndex >= 0) {
            world_.removeCollisionObject(&body->object);
        }
        if (body->collider) {
            body->collider->scene_ = nullptr;
            body->collider->body_ = -1;
        }
    }
}

// Colliders.

void PhysicsScene::Enter(Collider& collider) {
    const ColliderShape shape = collider.shape();
    if (const std::string_view problem = ShapeProblem(shape, collider.center()); !problem.empty()) {
        LogError("{} on '{}' stays out of the physics world: {}",
                 ReadableTypeName(typeid(collider)), collider.gameObject().name(), problem);
        return;
    }
    if (collider.body_ < 0) {
        collider.body_ = NewBody(collider);
        collider.scene_ = this;
    }
    PhysicsBody& body = Body(collider.body_);
    if (body.listIndex >= 0) {
        return;
    }
    body.trigger = collider.isTrigger();
    body.layer = collider.gameObject().layer();
    FindRigidbody(body);
    Place(body);
    AddToBullet(body);
    body.listIndex = static_cast<int>(inWorld_.size());
    inWorld_.push_back(collider.body_);
    // Room for a sync in which every collider moved, made now rather than in a frame.
    synced_.reserve(inWorld_.capacity());
}

void PhysicsScene::Leave(Collider& collider) {
    if (collider.body_ < 0) {
        return;
    }
    PhysicsBody& body = Body(collider.body_);
    if (body.listIndex < 0) {
        return;
    }
    RemoveFromBullet(body);
    const int last = inWorld_.back();
    inWorld_[static_cast<std::size_t>(body.listIndex)] = last;
    Body(last).listIndex = body.listIndex;
    inWorld_.pop_back();
    body.listIndex = -1;
    body.rigidbody = nullptr;
}

void PhysicsScene::Forget(Collider& collider) {
    if (collider.body_ < 0) {
        return;
    }
    Leave(collider);
    const int index = collider.body_;
    collider.scene_ = nullptr;
    collider.body_ = -1;
    if (delivering_) {
        // The pair lists are being walked: the slot is freed once the delivery is over.
        Body(index).collider = nullptr;
        forgottenWhileDelivering_.push_back(index);
        return;
    }
    EndContactsOf(index);
    FreeBody(index);
}

void PhysicsScene::Reshape(Collider& collider) {
    if (collider.body_ < 0) {
        return;
    }
    PhysicsBody& body = Body(collider.body_);
    // Out of the world, the values are read when it comes back. In it, they are valid: the
    // setters refuse the others.
    if (body.listIndex < 0) {
        return;
    }
    if (body.trigger != collider.isTrigger()) {
        body.trigger = collider.isTrigger();
        body.object.setCollisionFlags(CollisionFlagsOf(body));
    }
    Place(body);
}

void PhysicsScene::RefreshRigidbodies(GameObject& object) {
    colliderScratch_.clear();
    object.GetComponentsInChildren(colliderScratch_);
    for (Collider* collider : colliderScratch_) {
        if (!collider->scene_ || collider->scene_ != this || !InWorld(collider->body_)) {
            continue;
        }
        PhysicsBody& body = Body(collider->body_);
        const bool wasMoving = body.moving;
        FindRigidbody(body);
        if (body.moving != wasMoving) {
            // The pair filter decides when pairs are made: make them again.
            RemoveFromBullet(body);
            AddToBullet(body);
        }
    }
    colliderScratch_.clear();
}

bool PhysicsScene::InWorld(int body) const {
    return body >= 0 && static_cast<std::size_t>(body) < bodies_.size() &&
           bodies_[static_cast<std::size_t>(body)] && Body(body).listIndex >= 0;
}

int PhysicsScene::NewBody(Collider& collider) {
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &collider;
    body->id = collider.instanceId();
    body->kind = collider.shape().kind;
    body->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    body->shape = MakeShape(body->kind);
    body->object.setCollisionShape(body->shape.get());
    body->object.setUserPointer(body.get());
    // Bounds are refreshed by hand (Place); nothing here ever sleeps.
    body->object.setActivationState(DISABLE_DEACTIVATION);
    // So that a first contact in a frame allocates nothing.
    body->listeners.found.reserve(ObjectListeners::kReserved);
    int index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    body->index = index;
    bodies_[static_cast<std::size_t>(index)] = std::move(body);
    return index;
}

void PhysicsScene::AddToBullet(PhysicsBody& body) {
    int flags =
        body.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (body.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.object.setCollisionFlags(flags);
    body.changedStep = step_;
    ++addedSinceBalance_;
    world_.addCollisionObject(&body.object, static_cast<int>(LayerBit(body.layer)),
                              static_cast<int>(matrix_.MaskOf(body.layer)));
}

void PhysicsScene::RemoveFromBullet(PhysicsBody& body) {
    world_.removeCollisionObject(&body.object);
}

void PhysicsScene::FindRigidbody(PhysicsBody& body) {
    body.rigidbody = nullptr;
    for (Transform* t = &body.collider->transform(); t && !body.rigidbody; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            if (rigidbody && rigidbody->isActiveAndEnabled()) {
                body.rigidbody = rigidbody;
                break;
            }
        }
    }
    // An infinite plane cannot move: Bullet only accepts unbounded shapes as static.
    body.moving = body.kind != ColliderShape::Kind::Plane && (body.controller || body.rigidbody);
}

void PhysicsScene::FreeBody(int index) {
    bodies_[static_cast<std::size_t>(index)].reset();
    freeSlots_.push_back(index);
}

void PhysicsScene::SyncTransforms() {
    for (std::size_t i = 0; i < inWorld_.size(); ++i) {
        const int index = inWorld_[i];
        PhysicsBody& body = Body(index);
        Collider& collider = *body.collider;
        if (const int layer = collider.gameObject().layer(); layer != body.layer) {
            body.layer = layer;
            RemoveFromBullet(body);
            AddToBullet(body);
        }
        if (collider.transform().hasChanged()) {
            Place(body);
            synced_.push_back(index);
        }
    }
    // Cleared only now: several colliders may share one transform.
    for (const int index : synced_) {
        Body(index).collider->transform().ClearChanged();
    }
    synced_.clear();
}

void PhysicsScene::PlaceAt(PhysicsBody& body, const glm::vec3& center) {
    btTransform pose = body.object.getWorldTransform();
    pose.setOrigin(ToBullet(center));
    body.object.setWorldTransform(pose);
    world_.updateSingleAabb(&body.object);
    body.changedStep = step_;
}

void PhysicsScene::Place(PhysicsBody& body) {
    const Collider& collider = *body.collider;
    const Transform& transform = collider.transform();
    const ColliderShape shape = collider.shape();
    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const glm::vec3 center = transform.TransformPoint(collider.center());
    glm::quat rotation = shape.upright ? glm::quat(1, 0, 0, 0) : transform.rotation();
    if (!Finite(center) || !Finite(scale) || !std::isfinite(rotation.w)) {
        LogError("{} on '{}': its transform is not finite; the collider stays where it was",
                 ReadableTypeName(typeid(collider)), collider.gameObject().name());
        return;
    }
    switch (body.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::max(shape.size * 0.5f * scale, glm::vec3(kMinExtent));
            static_cast<ResizableBox&>(*body.shape).Resize(ToBullet(half));
            break;
        }
        case ColliderShape::Kind::Sphere: {
            const float largest = std::max({scale.x, scale.y, scale.z});
            static_cast<btSphereShape&>(*body.shape)
                .setUnscaledRadius(std::max(shape.radius * largest, kMinExtent));
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = shape.axis;
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = std::max(shape.radius * across, kMinExtent);
            const float halfHeight = std::max(shape.height * scale[axis] * 0.5f - radius, 0.0f);
            static_cast<ResizableCapsule&>(*body.shape).Resize(radius, halfHeight);
            rotation = rotation * AxisTurn(axis);
            break;
        }
        case ColliderShape::Kind::Plane:
            break;
    }
    body.object.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(center)));
    if (body.listIndex >= 0) {
        world_.updateSingleAabb(&body.object);
    }
    body.changedStep = step_;
}

}  // namespace engine
