/*
 * Pins down the random generator: its exact sequence, saving and restoring its state, and the
 * bounds and evenness of the values built on it. Seeds are fixed, so the statistical checks give
 * the same result on each run and cannot fail by chance. Where one particular draw matters,
 * StateDrawing works backwards to a state that produces it, and SetState installs that state.
 */
#include "Engine/Core/Random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

std::vector<uint32_t> Draw(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextUInt());
    }
    return values;
}

// The state whose next draw is `output` (inverting one xorshift128 step, with w = 0).
Random::State StateDrawing(uint32_t output) {
    // output = t ^ (t >> 8), so t = output ^ (output >> 8) ^ (output >> 16) ^ (output >> 24).
    const uint32_t t = output ^ (output >> 8) ^ (output >> 16) ^ (output >> 24);
    // t = x ^ (x << 11), so x = t ^ (t << 11) ^ (t << 22).
    const uint32_t x = t ^ (t << 11) ^ (t << 22);
    // With w = 0 the next draw depends on x alone. The two ones do not affect it but keep the
    // state valid: for output 0, x is 0 too, and SetState refuses a state of four zeros.
    return Random::State{x, 1, 1, 0};
}

TEST(Random, SequenceIsFixedForASeed) {
    // Computed independently of this code; a change here breaks every recorded replay.
    Random random(42);
    EXPECT_EQ(Draw(random, 4),
              (std::vector<uint32_t>{4076870683u, 2922739962u, 1700172395u, 2620808347u}));
}

TEST(Random, SameSeedRepeatsAndReseedRestarts) {
    Random first(7);
    Random second(7);
    const std::vector<uint32_t> sequence = Draw(first, 100);
    EXPECT_EQ(Draw(second, 100), sequence);
    first.Seed(7);
    EXPECT_EQ(Draw(first, 100), sequence);
    Random other(8);
    EXPECT_NE(Draw(other, 100), sequence);
}

TEST(Random, SavedStateReplays) {
    Random random(3);
    // Moves away from the freshly seeded state, so that restoring cannot be confused with
    // reseeding.
    Draw(random, 10);
    const Random::State saved = random.state();
    const float value = random.Value();
    const glm::quat rotation = random.Rotation();
    random.SetState(saved);
    EXPECT_EQ(random.Value(), value);
    EXPECT_EQ(random.Rotation(), rotation);

    const Random::State before = random.state();
    // From four zeros xorshift yields zeros forever, so this state is refused, and the refusal
    // must leave the current state untouched.
    EXPECT_THROW(random.SetState(Random::State{0, 0, 0, 0}), std::invalid_argument);
    EXPECT_EQ(random.state(), before);
}

TEST(Random, IntRangeExcludesMaxAndCoversEveryValue) {
    Random random(11);
    std::set<int> seen;
    // With seven possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(random.Range(2, 3), 2);
}

TEST(Random, IntRangeWithoutRoomGivesMin) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed integer bounds give the first argument, whereas the float overload accepts either
    // order.
    EXPECT_EQ(random.Range(5, -5), 5);
}

TEST(Random, IntRangeHandlesTheWholeIntSpan) {
    Random random(5);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, too wide for int, so a signed subtraction of the bounds would
        // overflow.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, IntRangeIsUnbiasedForWideSpans) {
    // A span of 3 * 2^30: a plain modulo would put half of the draws in the lowest third.
    Random random(99);
    constexpr int kDraws = 30000;
    int lowestThird = 0;
    for (int i = 0; i < kDraws; ++i) {
        lowestThird += random.Range(INT_MIN, 1 << 30) < -(1 << 30) ? 1 : 0;
    }
    // At 30000 draws the standard deviation is about 0.0027, so 0.015 leaves ample room while a
    // biased share of 0.5 fails clearly.
    EXPECT_NEAR(lowestThird / double(kDraws), 1.0 / 3.0, 0.015);
}

TEST(Random, FloatRangeReachesBothBounds) {
    Random random(1);
    random.SetState(StateDrawing(0));
    EXPECT_EQ(random.Value(), 0.0f);
    // A draw of 0x7FFFFF, 23 one bits, must give exactly 1, so the upper end is included.
    random.SetState(StateDrawing(0x7FFFFF));
    EXPECT_EQ(random.Value(), 1.0f);
    // Reading a value advances the generator, so the wanted state is set again before each check.
    random.SetState(StateDrawing(0));
    EXPECT_EQ(random.Range(-2.5f, 7.25f), -2.5f);
    random.SetState(StateDrawing(0x7FFFFF));
    EXPECT_EQ(random.Range(-2.5f, 7.25f), 7.25f);
}

TEST(Random, FloatRangeStaysInsideInEitherOrder) {
    Random random(21);
    for (int i = 0; i < 5000; ++i) {
        // Neither bound is exactly representable in binary, so rounding in the interpolation could
        // step just outside them.
        const float value = random.Range(0.1f, 0.3f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.3f);
        const float reversed = random.Range(4.0f, -4.0f);
        ASSERT_GE(reversed, -4.0f);
        ASSERT_LE(reversed, 4.0f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    const float huge = std::numeric_limits<float>::max();
    // An intermediate overflow to infinity, or a NaN, would fail this comparison.
    EXPECT_LE(random.Range(huge, huge), huge);
    EXPECT_THROW(random.Range(0.0f, std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(random.Range(std::numeric_limits<float>::quiet_NaN(), 1.0f),
                 std::invalid_argument);
}

TEST(Random, PointsFillTheBallAndTheDiscUniformly) {
    Random random(8);
    constexpr int kDraws = 20000;
    int innerBall = 0;
    int innerDisc = 0;
    glm::vec3 ballSum(0.0f);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 inBall = random.InsideUnitSphere();
        // No tolerance here: even rounding may not push a point outside.
        ASSERT_LE(glm::length(inBall), 1.0f);
        // Summed to check that no direction is favoured: the average of the points must lie close
        // to the centre.
        ballSum += inBall;
        innerBall += glm::length(inBall) < 0.5f ? 1 : 0;
        const glm::vec2 inDisc = random.InsideUnitCircle();
        ASSERT_LE(glm::length(inDisc), 1.0f);
        innerDisc += glm::length(inDisc) < 0.5f ? 1 : 0;
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-6f);
    }
    // Uniform: the inner half radius holds 1/8 of the ball's volume and 1/4 of the disc's area.
    EXPECT_NEAR(innerBall / double(kDraws), 0.125, 0.01);
    EXPECT_NEAR(innerDisc / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(glm::length(ballSum / float(kDraws)), 0.0f, 0.02f);
}

TEST(Random, RotationsAreUnitAndSpreadEvenly) {
    Random random(4);
    constexpr int kDraws = 20000;
    glm::vec4 sum(0.0f);
    glm::vec4 squares(0.0f);
    for (int i = 0; i < kDraws; ++i) {
        const glm::quat rotation = random.Rotation();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
        // Components are picked by name, so the check does not depend on the order in which glm
        // stores a quaternion.
        const glm::vec4 components(rotation.x, rotation.y, rotation.z, rotation.w);
        sum += components;
        squares += components * components;
    }
    for (int axis = 0; axis < 4; ++axis) {
        // Opposite signs must balance out; a generator that kept one component positive would fail
        // here.
        EXPECT_NEAR(sum[axis] / kDraws, 0.0f, 0.02f) << "component " << axis;
        // Uniform on the 3-sphere: every component carries a quarter of the unit length.
        EXPECT_NEAR(squares[axis] / kDraws, 0.25f, 0.01f) << "component " << axis;
    }
}

}  // namespace
}  // namespace engine
