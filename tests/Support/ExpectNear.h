#pragma once
// Comparing vectors component by component, within the tolerance the maths tests share.

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace test_support {

inline constexpr float kTolerance = 1e-4f;

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace test_support
