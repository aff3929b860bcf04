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
    _animators = &world.GetPool<AnimatorRef>();
    _settings = &world.GetPool<AnimatorSettings>();
}

void BuyerAnimatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int visitor : *_filter) {
        AnimateWalkSpeed(_settings->Get(visitor), _velocities->Get(visitor),
                         *_animators->Get(visitor).instance, frameTime);
    }
}

}  // namespace Client
