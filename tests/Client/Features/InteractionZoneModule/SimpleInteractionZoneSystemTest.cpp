/*
 * Checks the simple zone, which admits and dismisses within the fixed step itself, so no test
 * frame is run between Enter and the check.
 */
#include "ZoneTestWorld.h"

namespace Client {
namespace {

using SimpleInteractionZoneSystemTest = ZoneTestWorld;

TEST_F(SimpleInteractionZoneSystemTest, AdmitsWhateverEntersAtOnceAndDismissesOnLeaving) {
    const int zone = SimpleZone();
    const engine::ecs::PackedEntity bare = Untagged();
    const engine::ecs::PackedEntity cash = Tagged({kCash});
    Enter(zone, bare);
    EXPECT_EQ(Admitted(zone), Handles{bare}) << "no tag test, no delay";
    Enter(zone, cash);
    // Entering twice leaves a single entry: bare and cash make two, not three.
    Enter(zone, cash);
    EXPECT_EQ(Admitted(zone).size(), 2u);
    Leave(zone, bare);
    EXPECT_EQ(Admitted(zone), Handles{cash});
    Leave(zone, cash);
    EXPECT_FALSE(world->GetPool<CanInteract>().Has(zone));
}

}  // namespace
}  // namespace Client
