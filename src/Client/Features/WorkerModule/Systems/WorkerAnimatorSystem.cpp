/*
 * Drives the workers' walking animation: Tick passes each worker's settings, measured velocity and
 * animator to AnimateWalkSpeed, with one frame time for all of them.
 */
#include "Client/Features/WorkerModule/Systems/WorkerAnimatorSystem.h"

#include "Client/ECS/Systems/WalkAnimation.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

namespace Client {

void WorkerAnimatorSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    // The filter does not ask for Velocity or AnimatorSettings, so a worker lacking either is not
    // skipped but makes Tick throw.
    _filter = &world.Filter<Worker>().Inc<AnimatorRef>().End();
    _velocities = &world.GetPool<Velocity>();
    _animators = &world.GetPool<AnimatorRef>();
    _settings = &world.GetPool<AnimatorSettings>();
}

void WorkerAnimatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int worker : *_filter) {
        // The authoring checked the animator is set.
        AnimateWalkSpeed(_settings->Get(worker), _velocities->Get(worker),
                         *_animators->Get(worker).instance, frameTime);
    }
}

}  // namespace Client
