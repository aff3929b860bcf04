#pragma once
// Turns the physics engine's collision messages on its scene object into GNCollision3D_Enter,
// _Stay and _Exit events on the object's entity, keeping the first contact record of each other
// entity in a step. Stands beside the object's GNEntity, which calls Setup when it makes the
// entity. Contacts with objects that map to no entity, or arriving once the entity is gone, are
// dropped.

#include "Engine/Ecs/Pool.h"
#include "Engine/Physics/PhysicsListener.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNEntitySetup.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Gannet {

class GNCollisionEventsProvider : public GNView,
                                  public IGNEntitySetup,
                                  public engine::PhysicsListener {
    GN_TYPE(GNCollisionEventsProvider, GNView)
public:
    GNCollisionEventsProvider() = default;
    /// A copy (a clone of a template) has no entity until its entity root makes one.
    GNCollisionEventsProvider(const GNCollisionEventsProvider& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          IGNEntitySetup(other),
          engine::PhysicsListener(other) {}

    /// Keeps the world and handle and fetches the event pools (nothing for a null world).
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override;

    /// Each adds the other collider's entity and the record to the matching event, unless that
    /// entity is already in it.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    template <class Event>
    void Report(engine::ecs::Pool<Event>* pool, const engine::Collision& collision);

    engine::ecs::World* _world = nullptr;
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::Pool<GNCollision3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<GNCollision3D_Stay>* _stays = nullptr;
    engine::ecs::Pool<GNCollision3D_Exit>* _exits = nullptr;
};

}  // namespace Gannet
