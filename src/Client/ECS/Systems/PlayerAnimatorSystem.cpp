#include "Client/ECS/Systems/PlayerAnimatorSystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Client {

void PlayerAnimatorSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Player>().Inc<CharacterControllerRef>().End();
    _velocities = &world.GetPool<Velocity>();
    _animators = &world.GetPool<AnimatorRef>();
    _settings = &world.GetPool<AnimatorSettings>();
}

void PlayerAnimatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float stepTime = time().deltaTime();
    for (const int player : *_filter) {
        const Velocity& velocity = _velocities->Get(player);
        // The authoring checked the animator is set and maxMovementSpeed above 0.
        engine::Animator& animator = *_animators->Get(player).instance;
        AnimatorSettings& settings = _settings->Get(player);
        // At maxMovementSpeed the animation plays at its own speed, 1.
        const float target = glm::length(velocity.value) / settings.maxMovementSpeed;
        const float t = std::clamp(stepTime * settings.smoothness, 0.0f, 1.0f);
        settings.speed += (target - settings.speed) * t;
        animator.SetFloat(AnimatorHashStrings::Speed, settings.speed);
    }
}

}  // namespace Client
