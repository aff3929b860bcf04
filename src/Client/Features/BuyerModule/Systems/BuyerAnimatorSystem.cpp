/*
 * Feeds each visitor's measured velocity into its walk animation once a frame, through the shared
 * AnimateWalkSpeed.
 */
#include "Client/Features/BuyerModule/Systems/BuyerAnimatorSystem.h"

#include "Client/ECS/Systems/WalkAnimation.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Engine/Ecs/World.h"

namespace Client {

void BuyerAnimatorSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Buyer>().Inc<AnimatorRef>().End();
    _velocities = &world.GetPool<Velocity>();
    _settings = &world.GetPool<AnimatorSettings>();
}

void BuyerAnimatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    // Velocity and AnimatorSettings are not part of the filter, so a visitor lacking either ends
    // in an error here instead of being passed over unanimated.
    _filter->Each<AnimatorRef>([&](int visitor, AnimatorRef& animator) {
        AnimateWalkSpeed(_settings->Get(visitor), _velocities->Get(visitor), *animator.instance,
                         frameTime);
    });
}

}  // namespace Client
