/*
 * Ages the pauses between two items of the drop zones by pointing the shared CountDown helper at
 * the Timer field.
 */
#include "Client/Features/DropModule/Systems/DropCooldownTimerSystem.h"

#include "Client/ECS/Systems/CountDown.h"
#include "Engine/Ecs/World.h"

namespace Client {

void DropCooldownTimerSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _timers = &world.Filter<DropCooldownTimer>().End();
    _timerPool = &world.GetPool<DropCooldownTimer>();
}

void DropCooldownTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    // Once its timer is gone, a zone matches the filter of DropZoneSystem again.
    CountDown(*_timers, *_timerPool, &DropCooldownTimer::Timer, time().deltaTime());
}

}  // namespace Client
