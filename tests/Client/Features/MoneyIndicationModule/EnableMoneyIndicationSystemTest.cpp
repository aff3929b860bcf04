#include "Client/Features/MoneyIndicationModule/Systems/EnableMoneyIndicationSystem.h"
#include "MoneyIndicationTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Client {
namespace {

using EnableMoneyIndicationSystemTest = MoneyIndicationTestWorld;

// The label shows the cash of all the frame's credits together, once: the next frame neither
// adds them again nor restarts the rise, and the wallet still gets every credit afterwards.
TEST_F(EnableMoneyIndicationSystemTest, ShowsTheFramesCashCreditsAsOneSum) {
    Gannet::GNTag untagged;
    untagged.Reset();
    struct Case {
        const char* name;
        std::vector<std::pair<Gannet::GNTag, int>> credits;
        const char* shown;  // null: the label stays hidden
    };
    const Case cases[] = {
        {"5 and 10 of cash", {{kCash, 5}, {kCash, 10}}, "15"},
        {"cash among trash and a lounger", {{kTrash, 3}, {kCash, 5}, {kLounger, 2}}, "5"},
        {"a credit without a tag counts as cash", {{untagged, 4}, {kCash, 1}}, "5"},
        {"trash and a lounger alone", {{kTrash, 3}, {kLounger, 2}}, nullptr},
        {"cash adding up to nothing", {{kCash, 0}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Label label = MakeLabel(1.0f);
        const int cashBefore = items->Get(kCash);
        int cashCredited = 0;
        for (const auto& [tag, count] : c.credits) {
            Credit(tag, count);
            cashCredited += tag == kCash ? count : 0;
        }
        Frame();
        EXPECT_EQ(items->Get(kCash), cashBefore + cashCredited);
        if (!c.shown) {
            EXPECT_FALSE(Shown(label));
            EXPECT_FALSE(label.object->activeSelf());
            EXPECT_EQ(label.text->text, "");
            continue;
        }
        ASSERT_TRUE(Shown(label));
        EXPECT_TRUE(label.object->activeSelf());
        EXPECT_EQ(label.text->text, c.shown);
        const float risen = Placed(label).localPosition().y;
        EXPECT_GT(risen, 0.0f);
        Frame();
        EXPECT_EQ(label.text->text, c.shown);
        EXPECT_GT(Placed(label).localPosition().y, risen) << "still the first rise";
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Rising 3 over half a second, shrinking away from 0.2 s on: a second gain at 0.3 s puts the
// label back on the ground at full size with the new amount, on two fresh tweens.
TEST_F(EnableMoneyIndicationSystemTest, AGainWhileShownRestartsTheLabelFromTheGround) {
    const Label label = MakeLabel(1.0f);
    Credit(kCash, 5);
    Frame();
    const float firstFrameHeight = Placed(label).localPosition().y;
    Frames(14);
    ASSERT_TRUE(Shown(label));
    EXPECT_GT(Placed(label).localPosition().y, 2.0f);
    EXPECT_LT(Placed(label).localScale().x, 1.0f) << "shrinking";

    Credit(kCash, 10);
    Frame();
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(label.text->text, "10") << "amounts of separate frames are not added up";
    EXPECT_NEAR(Placed(label).localPosition().y, firstFrameHeight, 1e-4f);
    EXPECT_EQ(Placed(label).localScale(), glm::vec3(1.0f)) << "its shrink waits again";
    EXPECT_NEAR(Indication(label).timer, 1.0f - kFrameSeconds, 1e-5f);
    EXPECT_EQ(runtime.tweens.Kill(*label.object), 2) << "the first rise and shrink were killed";
}

}  // namespace
}  // namespace Client
