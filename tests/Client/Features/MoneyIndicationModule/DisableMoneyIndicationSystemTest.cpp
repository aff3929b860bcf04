#include "Client/Features/MoneyIndicationModule/Systems/DisableMoneyIndicationSystem.h"
#include "MoneyIndicationTestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Client {
namespace {

using DisableMoneyIndicationSystemTest = MoneyIndicationTestWorld;

// Shown for 0.3 s, less than its 0.5 s rise: the label hides part-way up and goes back to rest,
// and its tweens stop with it, so nothing moves it while it waits for the next gain.
TEST_F(DisableMoneyIndicationSystemTest, AVisibilityShorterThanTheRiseHidesTheLabelMidRise) {
    const Label label = MakeLabel(0.3f);
    label.owner.object->transform().SetEulerAngles({0.0f, 70.0f, 0.0f});
    Credit(kCash, 5);
    int shownFrames = 0;
    float lastHeight = 0.0f;
    for (Frame(); Shown(label) && shownFrames < 40; Frame()) {
        ++shownFrames;
        lastHeight = Placed(label).localPosition().y;
    }
    // 0.3 s of 0.02 s frames, counted down to 0 and hidden in the frame after.
    EXPECT_GE(shownFrames, 15);
    EXPECT_LE(shownFrames, 17);
    EXPECT_LT(lastHeight, 3.0f) << "hidden before the rise ends";
    EXPECT_FALSE(label.object->activeSelf());
    EXPECT_EQ(label.text->text, "");
    EXPECT_FALSE(runtime.tweens.IsTweening(*label.object));

    Frames(20);
    EXPECT_EQ(Placed(label).localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Placed(label).localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Placed(label).rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        << "upright in the world, whichever way the owner faces";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
