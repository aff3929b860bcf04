#pragma once
// How the animation systems map movement onto an animator (tuning data).

#include "Engine/Scene/AuthoringRules.h"

namespace Client {

struct AnimatorSettings {
    float maxMovementSpeed = 0.0f;
    float smoothness = 0.0f;
    float speed = 0.0f;
    static void DescribeFields(auto& fields) {
        fields.Field("maxMovementSpeed", &AnimatorSettings::maxMovementSpeed)
            .Field("smoothness", &AnimatorSettings::smoothness)
            .Field("speed", &AnimatorSettings::speed);
    }
    /// The walk's animation speed is the measured speed divided by maxMovementSpeed.
    static void Validate(const AnimatorSettings& settings) {
        engine::RequireAbove("maxMovementSpeed", settings.maxMovementSpeed, 0.0f);
    }
};

}  // namespace Client
