/*
 * Ends the one-pass life of Init by emptying its pool through a filter.
 */
#include "Client/ECS/Systems/DelInitSystem.h"

#include "Engine/Ecs/World.h"

namespace Client {

void DelInitSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Client::Init>().End();
    _inits = &world.GetPool<Client::Init>();
}

void DelInitSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int entity : *_filter) {
        // Shrinks the set being walked, so the loop relies on the filter allowing removal.
        _inits->Del(entity);
    }
}

}  // namespace Client
