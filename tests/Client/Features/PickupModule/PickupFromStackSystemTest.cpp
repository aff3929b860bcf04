/*
 * Checks how a zone with a pile hands its items to a carrier standing in it. Each pass builds its
 * own zone, pile and carrier, admits the carrier and runs a single frame. An item counts as given
 * when it carries a PickupAction aimed at that carrier.
 */
#include "Client/Features/PickupModule/Components/PickupZone.h"
#include "Client/Features/PickupModule/Systems/PickupFromStackSystem.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Features/StackModule/StackTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class PickupFromStackSystemTest : public StackTestWorld {};

// A pile of four in two columns meets a carrier: one item per cooldown, the last column's top
// first, or everything at once.
TEST_F(PickupFromStackSystemTest, TheZoneHandsItsTopItemPerCooldownOrAllAtOnce) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "pickupAll" : "one by one");
        const Thing zone = Carrier(2, -1);
        std::vector<Thing> pile;
        for (int i = 0; i < 4; ++i) {
            pile.push_back(Trash());
            Rest(pile.back(), zone);
        }
        PickupZone& settings = world->GetPool<PickupZone>().Add(zone.entity);
        settings.pickupAll = all;
        settings.pickupCooldown = 0.1f;
        const Thing carrier = Carrier(1, -1, false, {0.0f, 0.0f, 2.0f});
        Admit(zone, carrier);
        Frame();
        const auto given = [&](const Thing& item) {
            return Has<PickupAction>(item) &&
                   Get<PickupAction>(item).PickupTargetPackedEntity == carrier.handle;
        };
        EXPECT_TRUE(given(pile[3])) << "the second column's top";
        // When items go one by one this only shows that the other three were not all given; the
        // count left in the columns below narrows it to a single item.
        EXPECT_EQ(given(pile[0]) && given(pile[1]) && given(pile[2]), all);
        EXPECT_TRUE(Has<PickupIgnoreTimer>(zone)) << "the zone pauses";
        EXPECT_TRUE(world->GetPool<StackUpdate>().Has(zone.entity));
        // Given items leave the columns in the same frame: 4 - 1 = 3 remain, or none with
        // pickupAll.
        EXPECT_EQ(Columns(zone)[0].size() + Columns(zone)[1].size(), all ? 0u : 3u);
    }
}

}  // namespace
}  // namespace Client
