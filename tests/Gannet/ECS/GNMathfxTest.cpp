/*
 * Tests the blend, projection and comparison functions against worked values. The blends run from
 * a start to an end by a factor, and the first tests show which of them limit that factor. Later
 * tests cover degenerate input, such as an empty range or a line without length, and angles that
 * cross zero.
 */
#include "Gannet/ECS/GNMathfx.h"
#include "Support/ExpectNear.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace Gannet {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

TEST(GNMathfx, BlendsShapeTheirFactorAndClampIt) {
    struct Case {
        const char* name;
        // One pointer type fits the float form of each blend, so a single loop can check them all.
        float (*blend)(const float&, const float&, float);
        float atHalf;
        // Sinerp at 1.2 takes the sine of 108 degrees, 0.951, which is inside 0 to 1 and so stays.
        // Coserp gets 1 - cos(108) = 1.309, which is cut to 1.
        float past;    // at 1.2
        // Here it is the other way round: the sine of -18 degrees is negative and is cut to 0,
        // while 1 - cos(-18) = 0.0489 stays.
        float before;  // at -0.2
    };
    const Case cases[] = {
        {"Hermite", &GNMathfx::Hermite<float>, 5.0f, 10.0f, 0.0f},
        // The sine and cosine turn back past one end; only their factor is clamped.
        {"Sinerp", &GNMathfx::Sinerp<float>, 7.0710679f, 9.5105652f, 0.0f},
        {"Coserp", &GNMathfx::Coserp<float>, 2.9289322f, 10.0f, 0.4894348f},
        {"Berp", &GNMathfx::Berp<float>, 10.510158f, 10.0f, 0.0f},  // overshoots at 0.5
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.blend(0.0f, 10.0f, 0.0f), 0.0f, kTolerance) << c.name;
        EXPECT_NEAR(c.blend(0.0f, 10.0f, 0.5f), c.atHalf, kTolerance) << c.name;
        EXPECT_NEAR(c.blend(0.0f, 10.0f, 1.0f), 10.0f, kTolerance) << c.name;
        EXPECT_NEAR(c.blend(0.0f, 10.0f, 1.2f), c.past, kTolerance) << c.name;
        EXPECT_NEAR(c.blend(0.0f, 10.0f, -0.2f), c.before, kTolerance) << c.name;
    }
}

TEST(GNMathfx, LerpIsNotClamped) {
    EXPECT_FLOAT_EQ(GNMathfx::Lerp(0.0f, 10.0f, 1.2f), 12.0f);
    EXPECT_FLOAT_EQ(GNMathfx::Lerp(0.0f, 10.0f, -0.5f), -5.0f);
    ExpectNear(GNMathfx::Lerp(glm::vec3(0, 2, 4), glm::vec3(10, 2, 0), 0.25f), {2.5f, 2.0f, 3.0f});
}

TEST(GNMathfx, VectorBlendsUseOneFactorForEveryComponent) {
    // Hermite's factor at 0.25 is 0.15625.
    ExpectNear(GNMathfx::Hermite(glm::vec3(0, 10, -4), glm::vec3(10, 20, 4), 0.25f),
               {1.5625f, 11.5625f, -2.75f});
    const glm::vec2 flat = GNMathfx::Coserp(glm::vec2(0, 10), glm::vec2(10, 0), 0.5f);
    EXPECT_NEAR(flat.x, 2.9289322f, kTolerance);
    // The factor is 1 - cos(45) = 0.2929 for both components, so the falling one gives 10 - 2.929.
    EXPECT_NEAR(flat.y, 7.0710678f, kTolerance);
}

TEST(GNMathfx, SmoothStepLimitsXToTheRange) {
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(2.0f, 2.0f, 4.0f), 0.0f);
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(3.0f, 2.0f, 4.0f), 0.5f);
    // x is first placed in the range, (2.5 - 2) / 2 = 0.25, and then shaped to 0.15625.
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(2.5f, 2.0f, 4.0f), 0.15625f);
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(9.0f, 2.0f, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(-9.0f, 2.0f, 4.0f), 0.0f);
    // With both limits equal there is no width to divide by, so the function acts as a step: 0
    // below the limit and 1 at it.
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(1.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(GNMathfx::SmoothStep(3.0f, 3.0f, 3.0f), 1.0f);
    ExpectNear(GNMathfx::SmoothStep(glm::vec3(2, 3, 9), 2.0f, 4.0f), {0.0f, 0.5f, 1.0f});
}

TEST(GNMathfx, NearestPointProjectsOnTheLineAndStrictStaysOnTheSegment) {
    const glm::vec3 a(0, 0, 0);
    const glm::vec3 b(10, 0, 0);
    ExpectNear(GNMathfx::NearestPoint(a, b, {15, 3, 0}), {15, 0, 0});
    ExpectNear(GNMathfx::NearestPoint(a, b, {-5, 0, 2}), {-5, 0, 0});
    // The projection lands at 15, past the end, so the strict form stops at 10.
    ExpectNear(GNMathfx::NearestPointStrict(a, b, {15, 3, 0}), {10, 0, 0});
    ExpectNear(GNMathfx::NearestPointStrict(a, b, {-5, 0, 2}), {0, 0, 0});
    ExpectNear(GNMathfx::NearestPointStrict(a, b, {4, 7, 7}), {4, 0, 0});
    // A line too short to have a direction gives its start.
    const glm::vec3 c(1, 2, 3);
    // Projecting on this direction would give an x of about 9, so the check does tell the fallback
    // from a normal result.
    ExpectNear(GNMathfx::NearestPoint(c, c + glm::vec3(0.000005f, 0, 0), {9, 9, 9}), c);
    ExpectNear(GNMathfx::NearestPointStrict(c, c, {9, 9, 9}), c);

    const glm::vec2 flat = GNMathfx::NearestPointStrict(glm::vec2(0, 0), glm::vec2(0, 4), {3, 9});
    EXPECT_NEAR(flat.x, 0.0f, kTolerance);
    EXPECT_NEAR(flat.y, 4.0f, kTolerance);
}

TEST(GNMathfx, BounceDiesDownToZeroAtOne) {
    // 6.28 rather than 2 pi leaves a small value at 0.
    EXPECT_NEAR(GNMathfx::Bounce(0.0f), 0.0031853f, kTolerance);
    EXPECT_NEAR(GNMathfx::Bounce(0.25f), 0.2835604f, kTolerance);
    // The value does not fall steadily: it is higher at 0.5 than at 0.25 and reaches zero only at
    // 1.
    EXPECT_NEAR(GNMathfx::Bounce(0.5f), 0.4999872f, kTolerance);
    EXPECT_FLOAT_EQ(GNMathfx::Bounce(1.0f), 0.0f);
    ExpectNear(GNMathfx::Bounce(glm::vec3(0.0f, 0.25f, 1.0f)), {0.0031853f, 0.2835604f, 0.0f});
}

TEST(GNMathfx, ApproxIsStrictlyInsideTheRange) {
    EXPECT_TRUE(GNMathfx::Approx(1.0f, 1.25f, 0.5f));
    EXPECT_TRUE(GNMathfx::Approx(1.25f, 1.0f, 0.5f));
    // The difference is exactly 0.5, which floats hold without rounding, so this tests the
    // boundary itself.
    EXPECT_FALSE(GNMathfx::Approx(1.0f, 1.5f, 0.5f));
    // Vectors are compared by distance, here 5 from sides 3 and 4, and not by component.
    EXPECT_FALSE(GNMathfx::Approx(glm::vec3(0), glm::vec3(3, 4, 0), 5.0f));
    EXPECT_TRUE(GNMathfx::Approx(glm::vec3(0), glm::vec3(3, 4, 0), 5.01f));
}

TEST(GNMathfx, CLerpGoesTheShortWayRoundAcrossZero) {
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(10.0f, 90.0f, 0.5f), 50.0f);
    // The way from 350 to 10 is +20, so halfway is 360. The result is not wrapped back, and
    // callers may get angles above 360 or below 0.
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(350.0f, 10.0f, 1.0f), 370.0f);
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(10.0f, 350.0f, 1.0f), -10.0f);
    // At exactly half a turn both ways are equally long, and the blend goes up.
    EXPECT_FLOAT_EQ(GNMathfx::CLerp(0.0f, 180.0f, 0.5f), 90.0f);
}

}  // namespace
}  // namespace Gannet
