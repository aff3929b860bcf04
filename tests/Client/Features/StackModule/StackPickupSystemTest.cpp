/*
 * Checks how claims on a stack are accepted, refused and completed. Each test adds claims by hand,
 * or lets the carrier make them, then runs frames and reads the marks on the item and the owner's
 * columns. An accepted item is listed in its column while it is still flying; a consumed one
 * bypasses the columns and is removed on landing.
 */
#include "Client/Features/StackModule/Systems/StackPickupSystem.h"
#include "StackTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class StackPickupSystemTest : public StackTestWorld {};

TEST_F(StackPickupSystemTest, APlayerStackHoldsItsCapacityUpgradeRoundedHalfToEven) {
    // The upgrade values are 4.5 and 5.5, so rounding half to even gives 4 and 6, where rounding
    // half up would give 5 and 6.
    for (const auto& [level, held] : {std::pair{0, 4}, std::pair{1, 6}}) {
        SCOPED_TRACE(level);
        parameters->SetCurrentUpgradeLevel(kCapacity, level);
        const Thing carrier = Carrier(1, -1, true);
        std::vector<Thing> claimed;
        // Seven claims exceed both capacities and are all pending in the same frame, so items
        // accepted earlier in that frame must already count against the limit.
        for (int i = 0; i < 7; ++i) {
            claimed.push_back(Trash());
            Claim(claimed.back(), carrier);
        }
        Frame();
        EXPECT_EQ(Columns(carrier)[0].size(), static_cast<std::size_t>(held));
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Has<WasPickup>(claimed[i]), i < held) << i;
            EXPECT_EQ(Has<PickupAction>(claimed[i]), i < held) << i;
        }
    }
}

TEST_F(StackPickupSystemTest, TheNextItemGoesToTheLeastFilledColumnTheFirstOnATie) {
    const Thing carrier = Carrier(2, -1);
    // 0 and 0, 1 and 0, 1 and 1, ... 3 and 2, 3 and 3.
    for (const int expected : {0, 1, 0, 1, 0, 1, 0}) {
        const Thing item = Trash();
        Claim(item, carrier);
        // One 0.02 s frame is shorter than the 0.1 s flight, so the column is read, and the next
        // one chosen, with items still in the air.
        Frame();
        EXPECT_EQ(ColumnOf(item, carrier), expected);
    }
}

TEST_F(StackPickupSystemTest, AConsumedItemEntersAFullStackAtItsAnchorAndNeverItsColumns) {
    const Thing carrier = Carrier(1, 1);
    const Thing resting = Trash();
    Rest(resting, carrier);
    const Thing consumed = Trash();
    Claim(consumed, carrier, true);
    Frame();
    ASSERT_TRUE(Has<StackMove>(consumed)) << "accepted although the stack is full";
    EXPECT_EQ(Get<StackMove>(consumed).Offset, glm::vec3(0.0f));
    EXPECT_EQ(Get<StackMove>(consumed).TargetTransform,
              Get<Stack>(carrier).stackTargetTransforms[0]);
    for (int frame = 0; frame < 10 && Alive(consumed); ++frame) {
        EXPECT_EQ(Columns(carrier)[0].size(), 1u);
        Frame();
    }
    EXPECT_FALSE(Alive(consumed)) << "landed and was removed";
    ASSERT_EQ(Columns(carrier)[0].size(), 1u);
    EXPECT_EQ(Columns(carrier)[0][0].StackObject, resting.handle);
}

TEST_F(StackPickupSystemTest, ARefusedItemStaysFreeAndIsClaimedAgainLater) {
    const Thing carrier = Carrier(1, 1);
    Rest(Trash(), carrier);
    // Lying within the carrier's reach, it is claimed at every fixed step.
    const Thing item = Trash();
    // The item plays the zone here: the carrier is admitted to it, and the claim is left to the
    // game loop.
    Admit(item, carrier);
    const glm::vec3 lying = item.object->transform().position();
    Frames(3);
    EXPECT_FALSE(Has<WasPickup>(item));
    EXPECT_FALSE(Has<PickupAction>(item)) << "refused, and free again";
    EXPECT_EQ(item.object->transform().position(), lying);

    // Raising the limit from 1 to 2 is the only change, so the item must have stayed claimable
    // after its refusals.
    Get<Stack>(carrier).maxObjStackCount = 2;
    Frames(2);
    EXPECT_TRUE(Has<WasPickup>(item));
    EXPECT_EQ(ColumnOf(item, carrier), 0);
}

TEST_F(StackPickupSystemTest, AnItemThatCreditsTheWalletDoesSoWhenItLands) {
    const Thing carrier = Carrier(1, -1);
    const Thing cash = Item(kCash);
    const int before = items->Get(kCash);
    Claim(cash, carrier, false, true, 5);
    Frame();
    ASSERT_TRUE(Has<StackMove>(cash));
    EXPECT_EQ(items->Get(kCash), before) << "nothing while it flies";
    // Ten frames are 0.2 s, twice the pickup time, which bounds the wait if the item never lands.
    for (int frame = 0; frame < 10 && !Has<InStack>(cash); ++frame) {
        Frame();
    }
    ASSERT_TRUE(Has<InStack>(cash));
    EXPECT_EQ(items->Get(kCash), before + 5);
    Frames(3);
    EXPECT_EQ(items->Get(kCash), before + 5) << "credited once";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
