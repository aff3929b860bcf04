/*
 * Tests the helper that picks a blend function from a TweenAnimationCurve value, for floats and
 * for vectors. A table checks each curve at one factor and compares the ECS form with the plain
 * one; the other tests cover factors past 1 and work per component.
 */
#include "Gannet/ECS/GNMathfxHelper.h"
#include "Support/ExpectNear.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace Gannet {
namespace {

using test_support::kTolerance;

TEST(GNMathfxHelper, EveryCurveGivesItsValue) {
    struct Case {
        TweenAnimationCurve curve;
        float start;
        float end;
        float expected;  // at t = 0.25
    };
    // For example, EaseInOut at 0.25 has the factor 0.0625 * (3 - 0.5) = 0.15625, so 2 + 4 *
    // 0.15625 = 2.625. The last row is outside the enum and gives zero, not the start value.
    const Case cases[] = {
        {TweenAnimationCurve::EaseInOut, 2.0f, 6.0f, 2.625f},
        {TweenAnimationCurve::EaseOut, 2.0f, 6.0f, 3.5307338f},
        {TweenAnimationCurve::EaseIn, 2.0f, 6.0f, 2.3044819f},
        {TweenAnimationCurve::Berp, 2.0f, 6.0f, 4.6533468f},
        {TweenAnimationCurve::Bounce, 2.0f, 6.0f, 3.1342416f},
        {TweenAnimationCurve::Lerp, 2.0f, 6.0f, 3.0f},
        {TweenAnimationCurve::Clerp, 350.0f, 10.0f, 355.0f},
        {static_cast<TweenAnimationCurve>(7), 2.0f, 6.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GNMathfxHelper::CurvedValue(c.curve, c.start, c.end, 0.25f), c.expected,
                    kTolerance)
            << "curve " << static_cast<int>(c.curve);
        EXPECT_EQ(GNMathfxHelper::CurvedValueECS(c.curve, c.start, c.end, 0.25f),
                  GNMathfxHelper::CurvedValue(c.curve, c.start, c.end, 0.25f));
    }
}

TEST(GNMathfxHelper, EasedCurvesStopAtTheEndButLerpOvershoots) {
    EXPECT_FLOAT_EQ(GNMathfxHelper::CurvedValue(TweenAnimationCurve::EaseInOut, 2, 6, 1.2f), 6.0f);
    EXPECT_FLOAT_EQ(GNMathfxHelper::CurvedValue(TweenAnimationCurve::EaseIn, 2, 6, 1.2f), 6.0f);
    // Lerp keeps the factor as given: 2 + 4 * 1.2 = 6.8.
    EXPECT_FLOAT_EQ(GNMathfxHelper::CurvedValue(TweenAnimationCurve::Lerp, 2, 6, 1.2f), 6.8f);
}

TEST(GNMathfxHelper, VectorFormsWorkPerComponent) {
    const glm::vec3 angles = GNMathfxHelper::CurvedValue(
        TweenAnimationCurve::Clerp, glm::vec3(350, 10, 0), glm::vec3(10, 350, 90), 0.5f);
    // Each component takes its own short way: 350 to 10 is +20, so halfway is 360, and 10 to 350
    // is -20, so halfway is 0.
    EXPECT_NEAR(angles.x, 360.0f, kTolerance);
    EXPECT_NEAR(angles.y, 0.0f, kTolerance);
    EXPECT_NEAR(angles.z, 45.0f, kTolerance);

    const glm::vec2 eased = GNMathfxHelper::CurvedValue(TweenAnimationCurve::EaseInOut,
                                                        glm::vec2(0, 4), glm::vec2(4, 0), 0.25f);
    // Both components share the factor 0.15625: 0 + 4 * 0.15625 = 0.625 and 4 - 4 * 0.15625 =
    // 3.375.
    EXPECT_NEAR(eased.x, 0.625f, kTolerance);
    EXPECT_NEAR(eased.y, 3.375f, kTolerance);

    EXPECT_EQ(GNMathfxHelper::CurvedValue(static_cast<TweenAnimationCurve>(7), glm::vec3(1),
                                          glm::vec3(2), 0.5f),
              glm::vec3(0.0f));
}

}  // namespace
}  // namespace Gannet
