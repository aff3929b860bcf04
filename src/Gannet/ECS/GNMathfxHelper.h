#pragma once
// Values along an easing curve picked by TweenAnimationCurve, for tweens written by hand in
// systems and views. Float, 2D and 3D forms; the vector forms blend every component alike.

#include "Gannet/ECS/TweenAnimationCurve.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Gannet {

class GNMathfxHelper {
public:
    GNMathfxHelper() = delete;

    /// The value at `t` from `start` to `end` along `curve`: start + (end - start) times the
    /// curve's factor (EaseInOut: Hermite, EaseOut: Sinerp, EaseIn: Coserp, Berp, Bounce);
    /// Lerp and Clerp give GNMathfx::Lerp and GNMathfx::CLerp. A curve outside the enumeration
    /// gives zero.
    static float CurvedValue(TweenAnimationCurve curve, float start, float end, float t);
    static glm::vec2 CurvedValue(TweenAnimationCurve curve, const glm::vec2& start,
                                 const glm::vec2& end, float t);
    static glm::vec3 CurvedValue(TweenAnimationCurve curve, const glm::vec3& start,
                                 const glm::vec3& end, float t);

    /// The same as CurvedValue, under the name the ECS systems call it by.
    template <class V>
    static V CurvedValueECS(TweenAnimationCurve curve, const V& start, const V& end, float t) {
        return CurvedValue(curve, start, end, t);
    }
};

}  // namespace Gannet
