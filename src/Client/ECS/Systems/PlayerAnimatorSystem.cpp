/*
 * Eases each player's walk animation toward its measured velocity, leaving the arithmetic and the
 * animator call to AnimateWalkSpeed.
 */
#include "Client/ECS/Systems/PlayerAnimatorSystem.h"

#include "Client/ECS/Systems/WalkAnimation.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

namespace Client {

void PlayerAnimatorSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    // The filter asks only for Player and CharacterControllerRef, so the Get calls in Tick rely on
    // such an entity also carrying Velocity, AnimatorRef and AnimatorSettings.
    _filter = &world.Filter<Player>().Inc<CharacterControllerRef>().End();
    _velocities = &world.GetPool<Velocity>();
    _animators = &world.GetPool<AnimatorRef>();
    _settings = &world.GetPool<AnimatorSettings>();
}

void PlayerAnimatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float stepTime = time().deltaTime();
    for (const int player : *_filter) {
        // The authoring checked the animator is set.
        AnimateWalkSpeed(_settings->Get(player), _velocities->Get(player),
                         *_animators->Get(player).instance, stepTime);
    }
}

}  // namespace Client
