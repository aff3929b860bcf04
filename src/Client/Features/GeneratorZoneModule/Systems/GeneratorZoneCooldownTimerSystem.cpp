/*
 * Ends the pause that GeneratorZoneDropSystem starts after a throw, by pointing the shared
 * CountDown helper at the Timer field of the cooling generators.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneCooldownTimerSystem.h"

#include "Client/ECS/Systems/CountDown.h"
#include "Engine/Ecs/World.h"

namespace Client {

void GeneratorZoneCooldownTimerSystem::Setup(engine::ecs::Systems& systems,
                                             Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _timers = &world.Filter<GeneratorCooldownTimer>().End();
    _timerPool = &world.GetPool<GeneratorCooldownTimer>();
}

void GeneratorZoneCooldownTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    CountDown(*_timers, *_timerPool, &GeneratorCooldownTimer::Timer, time().deltaTime());
}

}  // namespace Client
