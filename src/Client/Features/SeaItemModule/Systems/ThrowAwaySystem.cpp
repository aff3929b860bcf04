/*
 * Turns CanInteract on a ThrowAway item into a ThrowAwayAction. The filter excludes items that
 * already have the action, so Tick can add it without checking.
 */
#include "Client/Features/SeaItemModule/Systems/ThrowAwaySystem.h"

#include "Engine/Ecs/World.h"

namespace Client {

void ThrowAwaySystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _reached = &world.Filter<ThrowAway>().Inc<CanInteract>().Exc<ThrowAwayAction>().End();
    _actions = &world.GetPool<ThrowAwayAction>();
}

void ThrowAwaySystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int item : *_reached) {
        _actions->Add(item);
    }
}

}  // namespace Client
