/*
 * Runs down the pickup pauses by handing the timers to the shared CountDown helper.
 */
#include "Client/Features/StackModule/Systems/PickupIgnoreTimerSystem.h"

#include "Client/ECS/Systems/CountDown.h"
#include "Engine/Ecs/World.h"

namespace Client {

void PickupIgnoreTimerSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _timers = &world.Filter<PickupIgnoreTimer>().End();
    _timerPool = &world.GetPool<PickupIgnoreTimer>();
}

void PickupIgnoreTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    // With frames of 0.02 seconds, a Timer of 0.05 goes to 0.03, 0.01 and then -0.01, so it is
    // removed on the third tick.
    CountDown(*_timers, *_timerPool, &PickupIgnoreTimer::Timer, time().deltaTime());
}

}  // namespace Client
