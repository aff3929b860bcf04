#pragma once
// Rotation helpers on glm quaternions, in the engine's conventions: +X right, +Y up, +Z forward,
// angles in degrees, Euler angles composed as Y * X * Z (yaw, then pitch, then roll), so that
// +90 degrees about Y turns forward (0, 0, 1) into right (1, 0, 0).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

/// The rotation of Euler angles in degrees (x pitch, y yaw, z roll), composed Y * X * Z.
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);

/// Euler angles in degrees of a rotation, each in [0, 360). At a pitch of +-90 degrees, where
/// yaw and roll turn about the same axis, the roll is 0 and the yaw carries the whole turn.
glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation);

/// `degrees` wrapped into [0, 360); values a hair below 360 become 0.
float WrapDegrees(float degrees);

/// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
/// A zero `forward` gives the identity; when `up` is zero or parallel to `forward`, the shortest
/// turn from +Z to `forward`.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);

/// The shortest rotation that turns the direction of `from` into the direction of `to`
/// (opposite directions: half a turn about some perpendicular axis). A zero vector gives the
/// identity.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

/// Normalised linear interpolation from `from` to `to` along the shorter arc, `factor` kept
/// within [0, 1]: cheaper than a spherical one, and at small factors per frame it eases into the
/// target as a turn should.
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float factor);

}  // namespace engine
