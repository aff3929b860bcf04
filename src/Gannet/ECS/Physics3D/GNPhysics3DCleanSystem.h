#pragma once
// Reads: nothing.
// Writes: removes every GNTrigger3D_* and GNCollision3D_* event from every entity.
// Runs: last in the fixed-step group, so each physics event is seen by the fixed-step systems
// of one pass and never again.

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/System.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Gannet {

class GNPhysics3DCleanSystem final : public engine::ecs::System {
public:
    /// Builds one filter per event type on the group's world.
    void Init(engine::ecs::Systems& systems) override;
    void Run(engine::ecs::Systems& systems) override;

private:
    template <class Event>
    struct Events {
        engine::ecs::Filter* filter = nullptr;
        engine::ecs::Pool<Event>* pool = nullptr;
    };
    template <class Event>
    static void Bind(engine::ecs::World& world, Events<Event>& events);
    template <class Event>
    static void RemoveAll(Events<Event>& events);

    Events<GNTrigger3D_Enter> _triggerEnters;
    Events<GNTrigger3D_Stay> _triggerStays;
    Events<GNTrigger3D_Exit> _triggerExits;
    Events<GNCollision3D_Enter> _collisionEnters;
    Events<GNCollision3D_Stay> _collisionStays;
    Events<GNCollision3D_Exit> _collisionExits;
};

}  // namespace Gannet
