#pragma once
// How the animation systems map movement onto an animator (tuning data).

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
};

}  // namespace Client
