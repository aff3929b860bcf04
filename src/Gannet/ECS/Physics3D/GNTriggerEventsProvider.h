#pragma once
// Turns the physics engine's trigger messages on its scene object into GNTrigger3D_Enter, _Stay
// and _Exit events on the object's entity. Stands beside the object's GNEntity, which calls
// Setup when it makes the entity. Contacts with objects that map to no entity, or arriving
// once the entity is gone, are dropped.

#include "Engine/Ecs/Pool.h"
#include "Engine/Physics/PhysicsListener.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNEntitySetup.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Gannet {

class GNTriggerEventsProvider : public GNView,
                                public IGNEntitySetup,
                                public engine::PhysicsListener {
    GN_TYPE(GNTriggerEventsProvider, GNView)
public:
    GNTriggerEventsProvider() = default;
    /// A copy (a clone of a template) has no entity until its entity root makes one.
    GNTriggerEventsProvider(const GNTriggerEventsProvider& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          IGNEntitySetup(other),
          engine::PhysicsListener(other) {}

    /// Keeps the world and handle and fetches the event pools (nothing for a null world).
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override;

    /// Each adds the other object's entity to the matching event's Other.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    template <class Event>
    void Report(engine::ecs::Pool<Event>* pool, const engine::Collider& other);

    engine::ecs::World* _world = nullptr;
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::Pool<GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<GNTrigger3D_Stay>* _stays = nullptr;
    engine::ecs::Pool<GNTrigger3D_Exit>* _exits = nullptr;
};

}  // namespace Gannet
