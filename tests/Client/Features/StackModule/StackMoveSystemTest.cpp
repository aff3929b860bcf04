/*
 * Claims one item for a carrier and samples its world height after each frame, so that the arc is
 * checked as well as the landing. The curve is set before the claim, because the flight starts in
 * the frames that follow.
 */
#include "Client/Features/StackModule/Systems/StackMoveSystem.h"
#include "StackTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Client {
namespace {

class StackMoveSystemTest : public StackTestWorld {};

// The flight heads for the anchor raised by the stack's curve, then lands flush on the anchor.
TEST_F(StackMoveSystemTest, AnItemFliesRaisedByTheStacksCurveAndLandsOnItsAnchor) {
    const Thing carrier = Carrier(1, -1);
    Get<Stack>(carrier).moveCurve = engine::AnimationCurve({{0.0f, 1.5f, 0.0f, 0.0f}});
    const Thing item = Trash();
    Claim(item, carrier);
    const engine::Transform& anchor = *Get<Stack>(carrier).stackTargetTransforms[0];
    float highest = item.object->transform().position().y;
    for (int frame = 0; frame < 20 && !Has<InStack>(item); ++frame) {
        Frame();
        highest = std::max(highest, item.object->transform().position().y);
    }
    ASSERT_TRUE(Has<InStack>(item));
    // The anchor is 1.0 up and the item starts at 0, so a straight way peaks at 1.0; passing 1.5
    // takes the curve's lift.
    EXPECT_GT(highest, anchor.position().y + 0.5f) << "above the straight way in";
    EXPECT_EQ(item.object->transform().parent(), &anchor);
    EXPECT_EQ(item.object->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Client
