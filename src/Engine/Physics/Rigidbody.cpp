/*
 * Tells the physics scene when a body is switched on or off, so that the colliders it governs can
 * be sorted again into moving and static; in a graph without a physics world it does nothing.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/PhysicsScene_local.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace engine {

void Rigidbody::DescribeFields(FieldList<Rigidbody>& fields) {
    fields.Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(graph())) {
        world->scene().RefreshRigidbodies(gameObject());
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(graph())) {
        world->scene().RefreshRigidbodies(gameObject());
    }
}

}  // namespace engine
