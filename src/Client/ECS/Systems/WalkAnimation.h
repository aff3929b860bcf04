#pragma once
// The walk animation's speed, shared by the player's, the visitors' and the workers' animation
// systems: a frame-rate-aware approach of AnimatorSettings.speed towards the measured speed as
// a share of maxMovementSpeed (1: walking at maxMovementSpeed), set as the animator's "Speed".

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/Movement.h"
#include "Engine/Animation/Animator.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Client {

/// maxMovementSpeed is above 0: its authoring checked it.
inline void AnimateWalkSpeed(AnimatorSettings& settings, const Velocity& velocity,
                             engine::Animator& animator, float stepTime) {
    const float target = glm::length(velocity.value) / settings.maxMovementSpeed;
    const float t = std::clamp(stepTime * settings.smoothness, 0.0f, 1.0f);
    settings.speed += (target - settings.speed) * t;
    animator.SetFloat(AnimatorHashStrings::Speed, settings.speed);
}

}  // namespace Client
