#pragma once
// Interpolation and easing formulas for hand-made tweens and smooth motion. The blends move
// from a start to an end by a factor shaped from `value`; their vector forms use that one factor
// for every component, the other vector forms apply the float rule per component.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>

namespace Gannet {

/// The types the blends work on.
template <class V>
concept GNBlendable =
    std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3>;

class GNMathfx {
public:
    GNMathfx() = delete;

    /// Pi in single precision, as every formula here uses it.
    static constexpr float kPi = 3.1415927f;

    /// `value` limited to [0, 1].
    static float Clamp01(float value);

    // The factors the blends scale (end - start) by.
    /// Smooth start and end: v² (3 - 2v) with v limited to [0, 1] first, so that past either
    /// end the blend rests there instead of turning back.
    static float HermiteFactor(float value);
    /// Fast start, smooth end: clamped(sin(v pi / 2)); past 1 it turns back.
    static float SinerpFactor(float value);
    /// Smooth start, fast end: clamped(1 - cos(v pi / 2)); below 0 it turns back.
    static float CoserpFactor(float value);
    /// Overshoots past 1 and springs back, for value clamped to [0, 1]; exactly 0 at 0 and 1 at 1.
    static float BerpFactor(float value);

    template <GNBlendable V>
    static V Hermite(const V& start, const V& end, float value) {
        return start + (end - start) * HermiteFactor(value);
    }
    template <GNBlendable V>
    static V Sinerp(const V& start, const V& end, float value) {
        return start + (end - start) * SinerpFactor(value);
    }
    template <GNBlendable V>
    static V Coserp(const V& start, const V& end, float value) {
        return start + (end - start) * CoserpFactor(value);
    }
    template <GNBlendable V>
    static V Berp(const V& start, const V& end, float value) {
        return start + (end - start) * BerpFactor(value);
    }
    /// end * value + (1 - value) * start, not clamped: values outside [0, 1] overshoot.
    template <GNBlendable V>
    static V Lerp(const V& start, const V& end, float value) {
        return end * value + (1.0f - value) * start;
    }

    /// 3t² - 2t³, with t the place of x (limited to [min, max]) between min and max. Where min
    /// equals max the curve is a step: 0 below it, 1 from it on.
    static float SmoothStep(float x, float min, float max);
    static glm::vec2 SmoothStep(const glm::vec2& x, float min, float max);
    static glm::vec3 SmoothStep(const glm::vec3& x, float min, float max);

    /// The point of the infinite line through the two points nearest to `point`; a line not
    /// longer than 0.00001 gives lineStart.
    static glm::vec2 NearestPoint(const glm::vec2& lineStart, const glm::vec2& lineEnd,
                                  const glm::vec2& point);
    static glm::vec3 NearestPoint(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                  const glm::vec3& point);
    /// As NearestPoint, kept on the segment between the two points.
    static glm::vec2 NearestPointStrict(const glm::vec2& lineStart, const glm::vec2& lineEnd,
                                        const glm::vec2& point);
    static glm::vec3 NearestPointStrict(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                        const glm::vec3& point);

    /// |(1 - x) sin(6.28 (x + 1)²)|: bounces that die down to 0 at x = 1.
    static float Bounce(float x);
    static glm::vec2 Bounce(const glm::vec2& x);
    static glm::vec3 Bounce(const glm::vec3& x);

    /// |val - about| < range.
    static bool Approx(float val, float about, float range);
    /// The squared distance below range².
    static bool Approx(const glm::vec3& val, const glm::vec3& about, float range);

    /// Blends two angles in degrees, going the other way round when they lie more than 180
    /// degrees apart (the result may leave [0, 360)).
    static float CLerp(float start, float end, float value);
};

}  // namespace Gannet
