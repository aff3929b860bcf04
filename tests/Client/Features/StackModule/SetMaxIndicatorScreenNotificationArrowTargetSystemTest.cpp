/*
 * Checks that the marker over a full stack becomes a target for the screen arrow, unless its stack
 * sets ignoreNotificationArrow. Two stacks are each filled by a single item, one already at rest
 * and one merely claimed, and both get a marker in the same frame. Emptying the first stack then
 * has to take the mark off its marker.
 */
#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Client/Features/StackModule/Systems/SetMaxIndicatorScreenNotificationArrowTargetSystem.h"
#include "StackTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using SetMaxIndicatorScreenNotificationArrowTargetSystemTest = StackTestWorld;

// The mark comes in the frame the marker does and goes with it back to the pool.
TEST_F(SetMaxIndicatorScreenNotificationArrowTargetSystemTest,
       AFullStacksMarkerIsTheArrowsTargetUnlessTheStackOptsOut) {
    const Thing pointed = Carrier(1, 1);
    const Thing ignored = Carrier(1, 1, false, {4.0f, 0.0f, 0.0f});
    world->GetPool<SpawnMaxIndicator>().Add(pointed.entity);
    world->GetPool<SpawnMaxIndicator>().Add(ignored.entity).ignoreNotificationArrow = true;
    Rest(Trash(), ignored);
    Claim(Trash(), pointed);
    Frame();
    int marker = 0;
    ASSERT_TRUE(
        Get<SpawnMaxIndicator>(pointed).SpawnedMaxIndicatorPackedEntity.Unpack(world, marker));
    EXPECT_TRUE(world->GetPool<ScreenNotificationArrowTarget>().Has(marker));
    int quiet = 0;
    ASSERT_TRUE(
        Get<SpawnMaxIndicator>(ignored).SpawnedMaxIndicatorPackedEntity.Unpack(world, quiet));
    EXPECT_FALSE(world->GetPool<ScreenNotificationArrowTarget>().Has(quiet));

    // Gives the claimed item time to land, so that the column holds it when it is cleared.
    Frames(20);
    Columns(pointed)[0].clear();
    Frame();
    EXPECT_FALSE(world->GetPool<ScreenNotificationArrowTarget>().Has(marker));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
