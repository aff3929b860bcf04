#pragma once
// How the camera rig trails its target: at a fixed world-space offset, closing the gap at a rate
// per second. The rig's rotation is authored and never changed.

#include "Engine/Scene/Transform.h"

#include <glm/glm.hpp>

namespace Client {

struct CameraSettings {
    /// The followed transform; CameraSystem overwrites it every frame with its target's.
    engine::Transform* target = nullptr;
    /// World-space offset of the rig from the target.
    glm::vec3 offset{0.0f};
    /// Follow rate per second: the share of the remaining gap closed is this times the frame
    /// time, at most all of it.
    float acceleration = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("target", &CameraSettings::target)
            .Field("offset", &CameraSettings::offset)
            .Field("acceleration", &CameraSettings::acceleration);
    }
};

}  // namespace Client
