/*
 * Empties the six physics event pools on each run. Init pairs each event type with a filter and a
 * pool, and Run walks each filter to delete that event from the entities it matches. Init must
 * come first, because Run dereferences the stored pointers unchecked.
 */
#include "Gannet/ECS/Physics3D/GNPhysics3DCleanSystem.h"

#include "Engine/Ecs/Systems.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Gannet {

void GNPhysics3DCleanSystem::Init(engine::ecs::Systems& systems) {
    engine::ecs::World* world = systems.GetWorld();
    if (!world) {
        throw std::logic_error("GNPhysics3DCleanSystem: the group has no world");
    }
    Bind(*world, _triggerEnters);
    Bind(*world, _triggerStays);
    Bind(*world, _triggerExits);
    Bind(*world, _collisionEnters);
    Bind(*world, _collisionStays);
    Bind(*world, _collisionExits);
}

void GNPhysics3DCleanSystem::Run(engine::ecs::Systems& /*systems*/) {
    RemoveAll(_triggerEnters);
    RemoveAll(_triggerStays);
    RemoveAll(_triggerExits);
    RemoveAll(_collisionEnters);
    RemoveAll(_collisionStays);
    RemoveAll(_collisionExits);
}

template <class Event>
void GNPhysics3DCleanSystem::Bind(engine::ecs::World& world, Events<Event>& events) {
    events.filter = &world.Filter<Event>().End();
    events.pool = &world.GetPool<Event>();
}

template <class Event>
void GNPhysics3DCleanSystem::RemoveAll(Events<Event>& events) {
    // Deletes the component the filter selects on, so the loop relies on the filter allowing
    // removal during iteration.
    for (const int entity : *events.filter) {
        events.pool->Del(entity);
    }
}

}  // namespace Gannet
