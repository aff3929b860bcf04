#pragma once
// How far and which way a stick is pushed, in joystick radii: what the input service's
// HandleInput takes, computed the same way for the on-screen stick and the keyboard.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Client {

struct Deflection {
    float magnitude = 0.0f;
    /// The unit direction; zero when the stick is (almost) centred.
    glm::vec2 normalized{0.0f, 0.0f};
};

/// The length of `input` and its direction (zero for lengths not above 0.00001).
inline Deflection DeflectionOf(glm::vec2 input) {
    const float magnitude = glm::length(input);
    if (magnitude > 0.00001f) {
        return {magnitude, input / magnitude};
    }
    return {magnitude, glm::vec2(0.0f)};
}

}  // namespace Client
