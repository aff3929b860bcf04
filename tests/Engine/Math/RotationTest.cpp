#include "Engine/Math/Rotation.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

// The same rotation whatever the sign of the quaternion.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 forward;
    glm::vec3 up;
};

TEST(MathRotation, EulerAnglesTurnTheAxesTheEngineWay) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right
        {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},  // yaw left
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll left
        // Yaw applies last: pitched down, then turned right, still faces down.
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
        // Roll applies first: rolled left, then yawed right, up ends on +Z.
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
        const glm::quat q = QuatFromEulerDegrees(c.degrees);
        ExpectNear(q * kForward, c.forward);
        ExpectNear(q * kUp, c.up);
    }
}

TEST(MathRotation, EulerRoundTripGivesAnglesInZeroTo360) {
    const struct {
        glm::vec3 in;
        glm::vec3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 400, 0}, {0, 40, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        // At +-90 pitch yaw and roll share an axis: the roll folds into the yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        ExpectNear(EulerDegreesFromQuat(QuatFromEulerDegrees(c.in)), c.out, 2e-2f);
    }
}

TEST(MathRotation, WrapDegreesKeepsZeroTo360) {
    EXPECT_FLOAT_EQ(WrapDegrees(370.0f), 10.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(-90.0f), 270.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(720.0f), 0.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(-0.00001f), 0.0f);
}

TEST(MathRotation, LookRotationPointsForwardAndKeepsUp) {
    const glm::quat q = LookRotation({1, 0, 1});
    ExpectNear(q * kForward, glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(q * kUp, {0, 1, 0});
    ExpectSameRotation(LookRotation({1, 0, 0}), QuatFromEulerDegrees({0, 90, 0}));

    // Looking up a slope keeps up as close to +Y as it can.
    const glm::quat slope = LookRotation({0, 1, 1});
    EXPECT_GT((slope * kUp).y, 0.7f);
    EXPECT_NEAR((slope * kRight).y, 0.0f, kTolerance);
}

TEST(MathRotation, LookRotationDegenerateInputsStayFinite) {
    ExpectSameRotation(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
    // Forward along up: any up will do, forward must still be right.
    ExpectNear(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});
    ExpectNear(LookRotation({0, 0, 2}, {0, 0, 0}) * kForward, {0, 0, 1});
}

TEST(MathRotation, FromToRotationTurnsOneDirectionIntoTheOther) {
    const struct {
        glm::vec3 from;
        glm::vec3 to;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}},  {{0, 0, 2}, {0, 3, 0}},
        {{1, 1, 0}, {1, 1, 0}},  {{0, 0, 1}, {0, 0, -1}},  // opposite: half a turn
        {{1, 0, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        const glm::quat q = FromToRotation(c.from, c.to);
        ExpectNear(q * glm::normalize(c.from), glm::normalize(c.to));
    }
    ExpectSameRotation(FromToRotation({0, 0, 0}, {1, 0, 0}), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine
