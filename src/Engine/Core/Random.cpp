#include "Engine/Core/Random.h"

#include <cmath>
#include <stdexcept>

// Fusing a multiply and an add rounds once instead of twice and would change results between
// compilers; GCC keeps them apart in ISO mode, Clang (the Android toolchain) must be told.
#if defined(__clang__)
#pragma clang fp contract(off)
#endif

namespace engine {
namespace {

// 2^23 - 1: the 23 low bits of a draw map onto [0, 1] with both ends reachable, and every value
// is a single correctly rounded division.
constexpr uint32_t kValueMask = 0x7FFFFF;
constexpr float kValueSteps = 8388607.0f;

// Points this close to the centre give no usable direction.
constexpr float kShortestDirection = 1e-8f;

}  // namespace

Random::Random(uint32_t seed) : state_() {
    Seed(seed);
}

void Random::Seed(uint32_t seed) {
    // Spreads the seed over the four words with Knuth's multiplier; y is never 0 whatever the
    // seed, so the state is never all zero.
    constexpr uint32_t kMultiplier = 1812433253u;
    state_.x = seed;
    state_.y = state_.x * kMultiplier + 1u;
    state_.z = state_.y * kMultiplier + 1u;
    state_.w = state_.z * kMultiplier + 1u;
}

void Random::SetState(const State& state) {
    if (state.x == 0 && state.y == 0 && state.z == 0 && state.w == 0) {
        throw std::invalid_argument("Random: the all-zero state never leaves zero");
    }
    state_ = state;
}

uint32_t Random::NextUInt() {
    // Marsaglia's xorshift128.
    uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejecting the low draws that would favour the small residues keeps every value equally
    // likely: 2^32 mod span of them are thrown away.
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = NextUInt();
    while (draw < threshold) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        throw std::invalid_argument("Random: a range bound is not finite");
    }
    const float t = Value();
    // This form gives min at t = 0 and max at t = 1 exactly; the clamp keeps rounding inside.
    const float value = min * (1.0f - t) + max * t;
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    return std::fmin(std::fmax(value, low), high);
}

float Random::Value() {
    return static_cast<float>(NextUInt() & kValueMask) / kValueSteps;
}

float Random::Signed() {
    return Value() * 2.0f - 1.0f;
}

glm::vec3 Random::InsideUnitSphere() {
    // Rejection from the cube: uniform, and no transcendental functions that could round
    // differently elsewhere. About half of the draws are kept.
    while (true) {
        const glm::vec3 point(Signed(), Signed(), Signed());
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    while (true) {
        const glm::vec3 point = InsideUnitSphere();
        const float length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
        if (length > kShortestDirection) {
            return point / length;
        }
    }
}

glm::vec2 Random::InsideUnitCircle() {
    while (true) {
        const glm::vec2 point(Signed(), Signed());
        if (point.x * point.x + point.y * point.y <= 1.0f) {
            return point;
        }
    }
}

glm::quat Random::Rotation() {
    // Marsaglia (1972): two points in the unit disc make a point uniform on the 3-sphere, that
    // is a uniformly distributed rotation.
    glm::vec2 first;
    float firstSquared;
    do {
        first = glm::vec2(Signed(), Signed());
        firstSquared = first.x * first.x + first.y * first.y;
    } while (firstSquared >= 1.0f);
    glm::vec2 second;
    float secondSquared;
    do {
        second = glm::vec2(Signed(), Signed());
        secondSquared = second.x * second.x + second.y * second.y;
    } while (secondSquared >= 1.0f || secondSquared <= kShortestDirection);
    const float scale = std::sqrt((1.0f - firstSquared) / secondSquared);
    const glm::quat rotation(first.x, first.y, second.x * scale, second.y * scale);
    // Normalising removes the last rounding error; sqrt is correctly rounded everywhere.
    return glm::normalize(rotation);
}

}  // namespace engine
