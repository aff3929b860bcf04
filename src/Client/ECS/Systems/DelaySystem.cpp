/*
 * Counts every Delay down by frame time and removes those that have run out.
 */
#include "Client/ECS/Systems/DelaySystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

namespace Client {

void DelaySystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Delay>().End();
    _delays = &world.GetPool<Delay>();
}

void DelaySystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameDuration = time().deltaTime();
    for (const int entity : *_filter) {
        Delay& delay = _delays->Get(entity);
        delay.time -= frameDuration;
        // With 0.03 left and frames of 0.016, the second pass reaches -0.002 and removes it. The
        // negated test also catches NaN.
        if (!(delay.time > 0.0f)) {
            _delays->Del(entity);
        }
    }
}

}  // namespace Client
