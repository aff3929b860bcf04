/*
 * Evaluates an easing curve on a float, vec2 or vec3 by dispatching on the curve's enumerator. The
 * three public overloads forward to one template, which keeps the curve choice in one place.
 * CLerpEach is the step that differs by type, picked by overload. No state is kept between calls.
 */
#include "Gannet/ECS/GNMathfxHelper.h"

#include "Gannet/ECS/GNMathfx.h"

namespace Gannet {
namespace {

// The scalar overload lets the template call the same name for every value type.
float CLerpEach(float start, float end, float t) {
    return GNMathfx::CLerp(start, end, t);
}

glm::vec2 CLerpEach(const glm::vec2& start, const glm::vec2& end, float t) {
    return {GNMathfx::CLerp(start.x, end.x, t), GNMathfx::CLerp(start.y, end.y, t)};
}

glm::vec3 CLerpEach(const glm::vec3& start, const glm::vec3& end, float t) {
    return {GNMathfx::CLerp(start.x, end.x, t), GNMathfx::CLerp(start.y, end.y, t),
            GNMathfx::CLerp(start.z, end.z, t)};
}

template <GNBlendable V>
V Curved(TweenAnimationCurve curve, const V& start, const V& end, float t) {
    switch (curve) {
        case TweenAnimationCurve::EaseInOut:
            return GNMathfx::Hermite(start, end, t);
        case TweenAnimationCurve::EaseOut:
            return GNMathfx::Sinerp(start, end, t);
        case TweenAnimationCurve::EaseIn:
            return GNMathfx::Coserp(start, end, t);
        case TweenAnimationCurve::Berp:
            return GNMathfx::Berp(start, end, t);
        case TweenAnimationCurve::Bounce:
            // Bounce takes only t and yields a factor, so the blend is done here: start 2, end 10
            // and factor 0.5 give 6.
            return start + (end - start) * GNMathfx::Bounce(t);
        case TweenAnimationCurve::Lerp:
            return GNMathfx::Lerp(start, end, t);
        case TweenAnimationCurve::Clerp:
            return CLerpEach(start, end, t);
    }
    // Reached only by a value matching no enumerator; every component is then zero, not start.
    return V(0.0f);
}

}  // namespace

float GNMathfxHelper::CurvedValue(TweenAnimationCurve curve, float start, float end, float t) {
    return Curved(curve, start, end, t);
}

glm::vec2 GNMathfxHelper::CurvedValue(TweenAnimationCurve curve, const glm::vec2& start,
                                      const glm::vec2& end, float t) {
    return Curved(curve, start, end, t);
}

glm::vec3 GNMathfxHelper::CurvedValue(TweenAnimationCurve curve, const glm::vec3& start,
                                      const glm::vec3& end, float t) {
    return Curved(curve, start, end, t);
}

}  // namespace Gannet
