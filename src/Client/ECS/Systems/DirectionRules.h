#pragma once
// When a direction counts as none, and how one is made unit length, as the player's walk and
// turn both need: a tiny leftover of a released stick must neither turn nor move the player.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Client {

/// Squared lengths below this are the zero vector.
inline constexpr float kZeroDirectionSqrLength = 9.9999994e-11f;
/// Lengths not above this have no direction.
inline constexpr float kShortestDirection = 0.00001f;

inline bool IsZeroDirection(const glm::vec3& direction) {
    return glm::dot(direction, direction) < kZeroDirectionSqrLength;
}

/// `direction` at unit length; zero when it is not longer than kShortestDirection.
inline glm::vec3 NormalizedOrZero(const glm::vec3& direction) {
    const float length = glm::length(direction);
    return length > kShortestDirection ? direction / length : glm::vec3(0.0f);
}

}  // namespace Client
