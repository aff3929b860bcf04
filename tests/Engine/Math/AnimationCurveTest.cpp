#include "Engine/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsBetweenKeysWithTheirTangents) {
    // Flat tangents: the smooth step between two values, each segment on its own.
    const AnimationCurve steps({{0, 0}, {1, 10}, {3, 4}});
    EXPECT_FLOAT_EQ(steps.Evaluate(0.25f), 10.0f * 0.15625f);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(steps.Evaluate(2.0f), 7.0f);
    // Tangents are slopes per unit of time, so they scale with the segment's length: up at 2 and
    // down at 2 over two seconds peaks at 1 in the middle.
    const AnimationCurve arc({{0, 0, 0, 2}, {2, 0, -2, 0}});
    EXPECT_FLOAT_EQ(arc.Evaluate(1.0f), 1.0f);
    // Tangents along the line reproduce it.
    const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.3f);
}

TEST(AnimationCurve, IsConstantOutsideItsKeysAndWithOneKey) {
    const AnimationCurve arc({{0, 2, 0, 5}, {1, 3, 5, 0}});
    EXPECT_EQ(arc.Evaluate(-4.0f), 2.0f);
    EXPECT_EQ(arc.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(arc.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(arc.Evaluate(7.0f), 3.0f);
    const AnimationCurve one({{0.5f, 4, 3, 3}});
    EXPECT_EQ(one.Evaluate(0.0f), 4.0f);
    EXPECT_EQ(one.Evaluate(0.5f), 4.0f);
    EXPECT_EQ(one.Evaluate(9.0f), 4.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, CopiesShareTheirKeys) {
    const AnimationCurve curve({{0, 0}, {1, 1}});
    const AnimationCurve copy = curve;
    EXPECT_EQ(copy.keys().data(), curve.keys().data());
}

TEST(AnimationCurve, RefusesKeysOutOfOrderOrNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::vector<Keyframe> keys;
        const char* error;
    } cases[] = {
        {{{0, 0}, {1, 1}, {1, 2}}, "[2]: time 1 does not come after the previous key's 1"},
        {{{1, 0}, {0.5f, 1}}, "[1]: time 0.5 does not come after the previous key's 1"},
        {{{0, 0, 0, nan}}, "[0]: outTangent is not a finite number"},
        {{{0, 0}, {1, inf}}, "[1]: value is not a finite number"},
    };
    for (const auto& c : cases) {
        try {
            AnimationCurve curve(c.keys);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace engine
