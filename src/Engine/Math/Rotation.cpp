#include "Engine/Math/Rotation.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this squared length a direction is treated as zero.
constexpr float kTinyLengthSquared = 1e-12f;
// Wrapped angles this close below 360 are reported as 0, so that round trips read cleanly.
constexpr float kWrapTolerance = 1e-4f;
// Below this cosine of the pitch (within about 0.06 degrees of straight up or down) yaw and roll
// can no longer be told apart.
constexpr float kGimbalCosine = 1e-3f;

}  // namespace

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation) {
    // With R = Ry * Rx * Rz, row 1 of R is (cos p sin r, cos p cos r, -sin p) and column 2 is
    // (sin y cos p, -sin p, cos y cos p). glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosPitch = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
    const float pitch = std::atan2(-m[2][1], cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > kGimbalCosine) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Yaw and roll turn about the same axis: row 2, column 0 is -sin(yaw -+ roll).
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f - kWrapTolerance ? 0.0f : wrapped;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < kTinyLengthSquared) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 direction = glm::normalize(forward);
    const glm::vec3 side = glm::cross(up, direction);
    if (glm::dot(side, side) < kTinyLengthSquared) {
        return FromToRotation(kForward, direction);
    }
    // +Z forward is glm's left-handed look convention.
    return glm::normalize(glm::quatLookAtLH(direction, up));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    if (glm::dot(from, from) < kTinyLengthSquared || glm::dot(to, to) < kTinyLengthSquared) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::normalize(glm::rotation(glm::normalize(from), glm::normalize(to)));
}

glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

}  // namespace engine
