/*
 * Checks where bubbles float and which way they turn, with and without a camera in the world.
 * Requesters are placed or moved by hand, and after a Frame each bubble's transform is compared
 * with its requester's position and the camera's forward axis.
 */
#include "Client/Features/NotificationModule/Systems/UpdateNotificationTransformSystem.h"
#include "NotificationTestWorld.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using UpdateNotificationTransformSystemTest = NotificationTestWorld;

// Facing the camera's viewing direction, not its position: every bubble turns alike wherever
// it stands.
TEST_F(UpdateNotificationTransformSystemTest, BubblesFloatAboveAWalkingVisitorFacingTheView) {
    const Thing camera = Camera();
    const Thing near = Requester({0.0f, 0.0f, 3.0f});
    const Thing far = Requester({-9.0f, 0.0f, 14.0f});
    RequestText(near, "The beach is crowded");
    RequestCounter(far, 1);
    Frame();
    // Moved after its bubble has appeared, so the next frame must carry the bubble along.
    near.object->transform().SetPosition({2.0f, 0.5f, 4.0f});
    Frame();
    ASSERT_GE(BubbleOf(near), 0);
    ASSERT_GE(BubbleOf(far), 0);
    // Bubbles float 3 above their requester: 0.5 + 3 = 3.5 here, and 0 + 3 = 3 for the far one.
    test_support::ExpectNear(TransformOf(BubbleOf(near)).position(), {2.0f, 3.5f, 4.0f});
    test_support::ExpectNear(TransformOf(BubbleOf(far)).position(), {-9.0f, 3.0f, 14.0f});
    const glm::vec3 view = camera.object->transform().forward();
    for (const Thing& requester : {near, far}) {
        EXPECT_GT(glm::dot(TransformOf(BubbleOf(requester)).forward(), view), 0.9999f);
    }
}

TEST_F(UpdateNotificationTransformSystemTest, WithoutACameraABubbleStaysUpright) {
    const Thing requester = Requester({1.0f, 0.0f, 1.0f});
    RequestText(requester, "The beach is filthy");
    Frames(2);
    ASSERT_GE(BubbleOf(requester), 0);
    const glm::quat rotation = TransformOf(BubbleOf(requester)).rotation();
    // A unit quaternion with w at 1 or -1 is no rotation at all, hence the absolute value.
    EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-6f);
    test_support::ExpectNear(TransformOf(BubbleOf(requester)).position(), {1.0f, 3.0f, 1.0f});
}

}  // namespace
}  // namespace Client
