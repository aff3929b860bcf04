/*
 * Implements the easing curves, nearest-point searches and angle blend as pure functions without
 * shared state. The factor functions shape a value for the blend templates in the header, and the
 * vector overloads of SmoothStep and Bounce call the float form for each component. Both
 * nearest-point searches project onto a unit direction from one helper.
 */
#include "Gannet/ECS/GNMathfx.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Gannet {
namespace {

// Lines up to this long have no direction.
constexpr float kShortestLine = 0.00001f;
// Not 2 pi: the bounce was tuned with this value.
constexpr float kBounceTurn = 6.28f;

template <class V>
V LineDirection(const V& lineStart, const V& lineEnd) {
    const V line = lineEnd - lineStart;
    const float length = glm::length(line);
    // The zero vector avoids a division by almost zero and makes every projection zero, so both
    // searches then return lineStart.
    return length > kShortestLine ? line / length : V(0.0f);
}

template <class V>
V NearestOnLine(const V& lineStart, const V& lineEnd, const V& point) {
    const V direction = LineDirection(lineStart, lineEnd);
    // With a unit direction the dot product is the signed distance along the line. For a line from
    // (0, 0) to (10, 0) and the point (13, 4) it is 13, giving (13, 0).
    return lineStart + direction * glm::dot(point - lineStart, direction);
}

template <class V>
V NearestOnSegment(const V& lineStart, const V& lineEnd, const V& point) {
    const V direction = LineDirection(lineStart, lineEnd);
    float along = glm::dot(point - lineStart, direction);
    const float length = glm::length(lineEnd - lineStart);
    // In that example 13 is cut to the length 10, giving the end point (10, 0).
    along = along < 0.0f ? 0.0f : (along > length ? length : along);
    return lineStart + direction * along;
}

}  // namespace

float GNMathfx::Clamp01(float value) {
    if (value < 0.0f) {
        return 0.0f;
    }
    return value > 1.0f ? 1.0f : value;
}

float GNMathfx::HermiteFactor(float value) {
    const float v = Clamp01(value);
    return v * v * (3.0f - 2.0f * v);
}

float GNMathfx::SinerpFactor(float value) {
    // The value itself is not limited, only the result: 1 gives 1, but 1.5 gives about 0.71.
    return Clamp01(std::sin(value * kPi * 0.5f));
}

float GNMathfx::CoserpFactor(float value) {
    return Clamp01(1.0f - std::cos(value * kPi * 0.5f));
}

float GNMathfx::BerpFactor(float value) {
    // The limit also keeps rest from going negative, where pow with a fractional exponent would
    // give NaN.
    const float v = Clamp01(value);
    const float rest = 1.0f - v;
    return (1.0f + 1.2f * rest) *
           (v + std::pow(rest, 2.2f) * std::sin(v * kPi * (0.2f + 2.5f * v * v * v)));
}

float GNMathfx::SmoothStep(float x, float min, float max) {
    // Equal bounds would divide by zero below.
    if (max == min) {
        return x < min ? 0.0f : 1.0f;
    }
    // Limited in this order, so that bounds given the wrong way round stay defined.
    if (x < min) {
        x = min;
    } else if (x > max) {
        x = max;
    }
    // With min 1 and max 0, x = 0.3 becomes 1 and gives 0, while x = 2 becomes 0 and gives 1, so
    // reversed bounds act as a step at min.
    const float t = (x - min) / (max - min);
    return 3.0f * t * t - 2.0f * t * t * t;
}

glm::vec2 GNMathfx::SmoothStep(const glm::vec2& x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max)};
}

glm::vec3 GNMathfx::SmoothStep(const glm::vec3& x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max), SmoothStep(x.z, min, max)};
}

glm::vec2 GNMathfx::NearestPoint(const glm::vec2& lineStart, const glm::vec2& lineEnd,
                                 const glm::vec2& point) {
    return NearestOnLine(lineStart, lineEnd, point);
}

glm::vec3 GNMathfx::NearestPoint(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                 const glm::vec3& point) {
    return NearestOnLine(lineStart, lineEnd, point);
}

glm::vec2 GNMathfx::NearestPointStrict(const glm::vec2& lineStart, const glm::vec2& lineEnd,
                                       const glm::vec2& point) {
    return NearestOnSegment(lineStart, lineEnd, point);
}

glm::vec3 GNMathfx::NearestPointStrict(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                       const glm::vec3& point) {
    return NearestOnSegment(lineStart, lineEnd, point);
}

float GNMathfx::Bounce(float x) {
    const float turn = (x + 1.0f) * (x + 1.0f);
    // At x = 0 this is about 0.003 rather than 0, since kBounceTurn is slightly less than 2 pi.
    return std::fabs((1.0f - x) * std::sin(kBounceTurn * turn));
}

glm::vec2 GNMathfx::Bounce(const glm::vec2& x) {
    return {Bounce(x.x), Bounce(x.y)};
}

glm::vec3 GNMathfx::Bounce(const glm::vec3& x) {
    return {Bounce(x.x), Bounce(x.y), Bounce(x.z)};
}

bool GNMathfx::Approx(float val, float about, float range) {
    return std::fabs(val - about) < range;
}

bool GNMathfx::Approx(const glm::vec3& val, const glm::vec3& about, float range) {
    const glm::vec3 offset = val - about;
    // Comparing squares saves the square root. The test is strict, so a range of 0 matches
    // nothing, not even equal vectors.
    return glm::dot(offset, offset) < range * range;
}

float GNMathfx::CLerp(float start, float end, float value) {
    const float diff = end - start;
    if (diff < -180.0f) {
        // From 350 to 10 the difference is -340, so the blend climbs 20 degrees and ends at 370,
        // the same direction as 10. Only one full turn is corrected, so both angles should come
        // from the same turn.
        return start + (360.0f - start + end) * value;
    }
    if (diff > 180.0f) {
        // The mirror case: from 10 to 350 it goes down 20 degrees and ends at -10.
        return start - (360.0f - end + start) * value;
    }
    return start + diff * value;
}

}  // namespace Gannet
