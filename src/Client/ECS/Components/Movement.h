#pragma once
// Movement records shared by the player, the visitors and the workers.

#include <glm/glm.hpp>

namespace Client {

/// The player's steering: the velocity it moves with and the direction it is told to go.
struct Controllable {
    glm::vec3 velocity{0.0f};
    glm::vec3 direction{0.0f};
    static void DescribeFields(auto& fields) {
        fields.Field("velocity", &Controllable::velocity)
            .Field("direction", &Controllable::direction);
    }
};

/// Where to turn to, and how fast. Not authored: the player's movement adds it on its first pass.
struct LookAtDirection {
    glm::vec3 Direction{0.0f};
    float AccelerationRotation = 0.0f;
};

/// Speeds an entity starts with (tuning data).
struct Movable {
    float initialAngularSpeed = 0.0f;
    float initialMovementSpeed = 0.0f;
    static void DescribeFields(auto& fields) {
        fields.Field("initialAngularSpeed", &Movable::initialAngularSpeed)
            .Field("initialMovementSpeed", &Movable::initialMovementSpeed);
    }
};

/// The measured velocity, from the position of the previous frame.
struct Velocity {
    glm::vec3 value{0.0f};
    glm::vec3 previousPosition{0.0f};
    static void DescribeFields(auto& fields) {
        fields.Field("value", &Velocity::value)
            .Field("previousPosition", &Velocity::previousPosition);
    }
};

}  // namespace Client
