#pragma once
// The walk animation that the player's, the visitors' and the workers' animation systems share.

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/Movement.h"
#include "Engine/Animation/Animator.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Client {

/// Eases `settings.speed` toward the walking speed as a share of maxMovementSpeed (at
/// maxMovementSpeed the walk plays at its own speed, 1) by the factor elapsed × smoothness,
/// and writes it to the animator's float "Speed". The authoring checked maxMovementSpeed > 0.
inline void AnimateWalk(const Velocity& velocity, AnimatorSettings& settings,
                        engine::Animator& animator, float elapsed) {
    const float target = glm::length(velocity.value) / settings.maxMovementSpeed;
    const float t = std::clamp(elapsed * settings.smoothness, 0.0f, 1.0f);
    settings.speed += (target - settings.speed) * t;
    animator.SetFloat(AnimatorHashStrings::Speed, settings.speed);
}

}  // namespace Client
