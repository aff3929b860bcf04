#include "Client/Features/InteractionZoneModule/Components/InteractionZoneTimer.h"
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using PayZoneGraphicSystemTest = PayZoneTestWorld;

// The marking pops up while the player waits to be admitted, stays up while the player stands
// in the zone, and shrinks back once the zone is empty.
TEST_F(PayZoneGraphicSystemTest, TheMarkingPopsUpForTheWaitAndShrinksBackWhenTheZoneEmpties) {
    const Thing zone = Zone(kBoat);
    const Thing payer = Payer();
    const int timer = world->NewEntity();
    InteractionZoneTimer& pending = world->GetPool<InteractionZoneTimer>().Add(timer);
    pending.Timer = 10.0f;
    pending.InteractionZonePackedEntity = zone.handle;
    pending.InteractingPackedEntity = payer.handle;
    Frames(10);
    EXPECT_FLOAT_EQ(Marking(zone).transform().localScale().x, 1.1f);

    world->DelEntity(timer);
    Admit(zone, payer);
    Frames(10);
    EXPECT_FLOAT_EQ(Marking(zone).transform().localScale().x, 1.1f) << "up while admitted";

    Dismiss(world->GetPool<CanInteract>(), zone.entity, payer.handle);
    Frames(10);
    EXPECT_FLOAT_EQ(Marking(zone).transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace Client
