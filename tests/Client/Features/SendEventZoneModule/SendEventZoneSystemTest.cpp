/*
 * Checks that a zone broadcasts its event once per occupation, however long the player stays. The
 * listener counts broadcasts while the player enters, waits, leaves and enters again.
 */
#include "../InteractionZoneModule/ZoneTestWorld.h"
#include "Client/Features/SendEventZoneModule/Components/SendEventZone.h"

namespace Client {
namespace {

using SendEventZoneSystemTest = ZoneTestWorld;

TEST_F(SendEventZoneSystemTest, BroadcastsOncePerOccupation) {
    const Gannet::GNEvent opened("4a7e9c1e-0d4b-4c55-9a51-1f0c2d3e4b01", "Test/ZoneOccupied");
    int broadcasts = 0;
    events->AddListener<>(opened, [&](const Gannet::GNEvent&) { ++broadcasts; });
    const int zone = FullZone({kPlayer}, 0.0f);
    world->GetPool<SendEventZone>().Add(zone).gnEvent = opened;
    const engine::ecs::PackedEntity player = Tagged({kPlayer});

    Enter(zone, player);
    Frame(0.1f);  // the timer admits after the event zone has looked
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(broadcasts, 1) << "once while the player stands in it";

    Leave(zone, player);
    // Gives the systems a frame with the zone empty; without it the second entry could pass for
    // the same occupation.
    Frame(0.1f);
    Enter(zone, player);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(broadcasts, 2) << "again after the zone was empty";
}

}  // namespace
}  // namespace Client
