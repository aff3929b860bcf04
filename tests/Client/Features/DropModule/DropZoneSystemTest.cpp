/*
 * Runs the drop zone system frame by frame over stacks laid by hand, and reads the outcome from
 * the items' components and the stacks' columns. A test rests items on a carrier, adds a zone,
 * admits the carrier to it and then steps frames. An item handed over leaves the carrier's column
 * and carries a PickupAction aimed at the zone's handle, and InStack shows that it has landed. The
 * zone's tags, cooldown and capacity are set before the carrier is admitted.
 */
#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/DropModule/Systems/DropZoneSystem.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class DropZoneSystemTest : public StackTestWorld {
protected:
    /// A drop zone taking trash every 0.1 s into a stack of `capacity`.
    Thing TrashZone(int capacity = -1) {
        // The zone is a one-column stack itself, so a taken item has somewhere to land. A capacity
        // of 0 makes it full from the start.
        const Thing zone = Carrier(1, capacity, false, {5.0f, 0.0f, 0.0f});
        DropZone& settings = world->GetPool<DropZone>().Add(zone.entity);
        settings.dropItemTags = {kTrash};
        settings.dropCooldown = 0.1f;
        return zone;
    }
    /// Whether `item` has been handed to `zone`.
    bool HandedTo(const Thing& item, const Thing& zone) {
        // A request alone is not enough: one aimed at another stack does not count.
        return Has<PickupAction>(item) &&
               Get<PickupAction>(item).PickupTargetPackedEntity == zone.handle;
    }
};

TEST_F(DropZoneSystemTest, TheHighestAcceptedItemGoesFirstTheFirstColumnOnATie) {
    const Thing carrier = Carrier(2, -1);
    std::vector<Thing> trash;
    for (int i = 0; i < 6; ++i) {
        trash.push_back(Trash());
        Rest(trash.back(), carrier);
    }
    const Thing zone = TrashZone();
    // Columns alternate: 0, 2, 4 in the first, 1, 3, 5 in the second; both tops stand at 2.
    Admit(zone, carrier);
    // Trash 4 and 5 are both on top at the same height, so only the column order decides. One
    // frame hands over one item.
    Frame();
    EXPECT_TRUE(HandedTo(trash[4], zone));
    // The item is out of the carrier's column as soon as it is handed over, before it lands in the
    // zone.
    EXPECT_EQ(ColumnOf(trash[4], carrier), -1);
    EXPECT_FALSE(HandedTo(trash[5], zone));
}

TEST_F(DropZoneSystemTest, AnAcceptedItemUnderOneTheZoneDoesNotTakeIsFound) {
    const Thing carrier = Carrier(1, -1);
    const Thing trash = Trash();
    const Thing cash = Item(kCash);
    Rest(trash, carrier);
    // Rested last, the cash covers the trash, so the zone has to look below the top of the column.
    Rest(cash, carrier);
    const Thing zone = TrashZone();
    Admit(zone, carrier);
    Frame();
    EXPECT_TRUE(HandedTo(trash, zone));
    // The column was trash, cash; with the trash gone from below, the cash moves down to index 0.
    ASSERT_EQ(Columns(carrier)[0].size(), 1u);
    EXPECT_EQ(Columns(carrier)[0][0].StackObject, cash.handle);
    EXPECT_TRUE(world->GetPool<StackUpdate>().Has(carrier.entity)) << "the carrier is re-laid";
}

TEST_F(DropZoneSystemTest, AnItemStillFlyingToTheCarrierIsTakenOnTheWay) {
    // A cleaner unloading at the recycler picks up a piece lying beside the pad.
    const Thing carrier = Carrier(1, -1);
    const Thing trash = Trash();
    Claim(trash, carrier);
    Frame();
    // If the trash had already landed, the rest would test an ordinary handover, so the test stops
    // here.
    ASSERT_TRUE(Has<StackMove>(trash)) << "it flies to the carrier";
    const Thing zone = TrashZone();
    Admit(zone, carrier);
    // Having a column in the zone comes before landing, so the two loops wait for each in turn.
    // Each gives up after 30 frames, and the checks after them then fail instead of the test
    // hanging.
    for (int frame = 0; frame < 30 && ColumnOf(trash, zone) < 0; ++frame) {
        Frame();
    }
    EXPECT_GE(ColumnOf(trash, zone), 0) << "the zone takes it";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    for (int frame = 0; frame < 30 && !Has<InStack>(trash); ++frame) {
        Frame();
    }
    EXPECT_TRUE(Has<InStack>(trash)) << "and it lands there";
}

TEST_F(DropZoneSystemTest, AFullZoneRefusesAndTheItemLiesFree) {
    const Thing carrier = Carrier(1, -1);
    const Thing trash = Trash();
    Rest(trash, carrier);
    const Thing zone = TrashZone(0);
    Admit(zone, carrier);
    // The refused item does not go back to the carrier: it ends with no request and no place in
    // either column.
    Frames(2);
    EXPECT_FALSE(Has<PickupAction>(trash));
    EXPECT_FALSE(Has<WasPickup>(trash));
    EXPECT_FALSE(Has<InStack>(trash));
    EXPECT_EQ(ColumnOf(trash, carrier), -1);
    EXPECT_EQ(ColumnOf(trash, zone), -1);
}

// The cooldown belongs to the zone, so the second carrier waits although it has given nothing yet.
// Counted from the first frame, b goes in frame 1, a by frame 7 and c by frame 14.
TEST_F(DropZoneSystemTest, OfTwoCarriersOnlyTheFirstUnloadsEachCooldown) {
    const Thing first = Carrier(1, -1);
    const Thing second = Carrier(1, -1);
    const Thing a = Trash();
    const Thing b = Trash();
    const Thing c = Trash();
    Rest(a, first);
    Rest(b, first);
    Rest(c, second);
    const Thing zone = TrashZone();
    Admit(zone, first);
    Admit(zone, second);
    Frame();
    EXPECT_TRUE(HandedTo(b, zone));
    EXPECT_FALSE(HandedTo(a, zone)) << "cooling down";
    Frames(6);  // the 0.1 s cooldown, and a frame for the float
    EXPECT_TRUE(HandedTo(a, zone)) << "the first carrier again";
    EXPECT_FALSE(HandedTo(c, zone));
    Frames(7);
    EXPECT_TRUE(HandedTo(c, zone)) << "once the first has nothing left";
}

TEST_F(DropZoneSystemTest, AZoneThatTakesNothingLetsACarrierOfChildStacksPass) {
    // A counter's stock that takes nothing still admits the player, whose hands are child
    // stacks each for its own items.
    const Thing hands = Carrier(1, -1);
    const Thing carrier = Object("Carrier");
    // The carrier has only a StackParent here, which names the tags and the object whose stack
    // holds them; the trash rests on that child, not on the carrier.
    world->GetPool<StackParent>().Add(carrier.entity).stacks = {{{kTrash}, hands.object}};
    Rest(Trash(), hands);
    const Thing zone = TrashZone();
    Get<DropZone>(zone).dropItemTags.clear();
    // Hides the fixture's log of the same name for the rest of this test.
    const test_support::LogCapture log;
    Admit(zone, carrier);
    Frames(3);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(Columns(hands)[0].size(), 1u);
}

}  // namespace
}  // namespace Client
