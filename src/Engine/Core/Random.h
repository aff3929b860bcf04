#pragma once
// Seedable random numbers that repeat on every platform: a xorshift128 generator of our own and
// distributions built only from integer steps, exact float division and square roots, so a seed
// gives the same game on every compiler and standard library. The state can be saved and
// restored to replay a run from any point.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Random {
public:
    /// The generator's whole state; never all zero.
    struct State {
        uint32_t x;
        uint32_t y;
        uint32_t z;
        uint32_t w;
        bool operator==(const State&) const = default;
    };

    explicit Random(uint32_t seed);

    /// Restarts the sequence of `seed`.
    void Seed(uint32_t seed);
    State state() const { return state_; }
    /// Continues from a saved state. Throws std::invalid_argument for the all-zero state.
    void SetState(const State& state);

    /// The next raw 32-bit number.
    uint32_t NextUInt();
    /// Uniform in [min, max): max is excluded; returns min when max <= min.
    int Range(int min, int max);
    /// Uniform between the bounds, both included (in either order). Throws
    /// std::invalid_argument for a bound that is not finite.
    float Range(float min, float max);
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// Uniform in the ball of radius 1 (length <= 1).
    glm::vec3 InsideUnitSphere();
    /// Uniform on the sphere of radius 1.
    glm::vec3 OnUnitSphere();
    /// Uniform in the disc of radius 1 (length <= 1).
    glm::vec2 InsideUnitCircle();
    /// A uniformly distributed rotation (a unit quaternion).
    glm::quat Rotation();

private:
    // Uniform in [-1, 1].
    float Signed();

    State state_;
};

}  // namespace engine
