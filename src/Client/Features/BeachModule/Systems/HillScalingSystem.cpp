/*
 * Plays the height changes that other systems request by putting ChangeHillHeight on a hill, and
 * takes the component off when its time is up.
 */
#include "Client/Features/BeachModule/Systems/HillScalingSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BeachModule/HillHeight.h"
#include "Engine/Ecs/World.h"

#include <algorithm>

namespace Client {

void HillScalingSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _changing = &world.Filter<Hill>().Inc<ChangeHillHeight>().End();
    _changes = &world.GetPool<ChangeHillHeight>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void HillScalingSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int hill : *_changing) {
        ChangeHillHeight& change = _changes->Get(hill);
        change.timer += frameTime;
        // A change of no duration is done at once.
        const float t = change.animationTime > 0.0f ? change.timer / change.animationTime : 1.0f;
        // From 0.2 to 1.0 over 2 seconds, a timer at 0.5 gives t = 0.25 and height 0.4. The clamp
        // keeps a long last frame from overshooting afterHeight.
        SetHillHeight(RequireTransform("HillScalingSystem", *_transforms, hill),
                      change.beforeHeight +
                          std::clamp(t, 0.0f, 1.0f) * (change.afterHeight - change.beforeHeight));
        // Tested after the height is set, so the final height is written before the change goes
        // away.
        if (t >= 1.0f) {
            _changes->Del(hill);
        }
    }
}

}  // namespace Client
