#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

using InitPayZoneSystemTest = PayZoneTestWorld;

// Scene data naming what is not sold switches its zone off once, with one line, and the game
// runs on: the pipeline's other zones still work.
TEST_F(InitPayZoneSystemTest, AZoneNamingNeitherABuildingNorAWorkerIsSwitchedOffWithOneError) {
    const Thing unsold = Zone(kCash);
    const Thing lockedByUnsold = Zone(kBoat, {kTrash});
    const Thing sound = Zone(kBar);
    for (const Thing& zone : {unsold, lockedByUnsold, sound}) {
        Authored(zone);
    }
    items->Add(kCash, 10);
    Admit(sound, Payer());
    Frames(10);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_THAT(log.errors[0],
                testing::HasSubstr("'Items/Cash' is neither a building nor a worker"));
    EXPECT_THAT(log.errors[1],
                testing::HasSubstr("'Items/Trash' is neither a building nor a worker"));
    for (const Thing& zone : {unsold, lockedByUnsold}) {
        EXPECT_FALSE(zone.object->activeSelf());
        EXPECT_FALSE(Has<PayZone>(zone));
    }
    EXPECT_EQ(buildings->GetPaids(kBar), 10) << "the sound zone takes the cash";
}

}  // namespace
}  // namespace Client
