/*
 * Blends two poses part by part, from `from` at weight 0 to `to` at weight 1.
 */
#include "Engine/Animation/Pose.h"

#include <algorithm>

namespace engine {

Pose BlendPoses(const Pose& from, const Pose& to, float t) {
    // Clamping prevents extrapolation: a t of 1.5 gives exactly the weight 1.
    const float weight = std::clamp(t, 0.0f, 1.0f);
    Pose blended;
    for (std::size_t i = 0; i < kPosePartCount; ++i) {
        const PartOffset& a = from.parts[i];
        const PartOffset& b = to.parts[i];
        // Rotations use slerp, which turns evenly along the shorter arc.
        blended.parts[i] = PartOffset{glm::mix(a.position, b.position, weight),
                                      glm::slerp(a.rotation, b.rotation, weight),
                                      glm::mix(a.scale, b.scale, weight)};
    }
    return blended;
}

}  // namespace engine
