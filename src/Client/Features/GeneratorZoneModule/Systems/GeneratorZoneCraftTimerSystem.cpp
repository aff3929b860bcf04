/*
 * Counts up the work of crafting generators and hands finished ones to GeneratorZoneDropSystem by
 * way of the GeneratorDrop mark.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneCraftTimerSystem.h"

#include "Engine/Ecs/World.h"

namespace Client {

void GeneratorZoneCraftTimerSystem::Setup(engine::ecs::Systems& systems,
                                          Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _crafting = &world.Filter<GeneratorCraftTimer>().End();
    _timers = &world.GetPool<GeneratorCraftTimer>();
    _drops = &world.GetPool<GeneratorDrop>();
}

void GeneratorZoneCraftTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int machine : *_crafting) {
        GeneratorCraftTimer& craft = _timers->Get(machine);
        craft.Timer += frameTime;
        // With MaxTimer 0.5 and frames of 0.2 this passes on the third frame, at 0.6; the surplus
        // is not carried over.
        if (craft.Timer >= craft.MaxTimer) {
            _drops->Add(machine);
            // Del comes last because `craft` refers into this pool.
            _timers->Del(machine);
        }
    }
}

}  // namespace Client
