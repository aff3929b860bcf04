/*
 * Runs a zone with a tag filter and a delay through hand-driven fixed steps and frames. Enter and
 * Leave put a trigger event on the zone and run the fixed systems, which open a pending admission
 * or dismiss the entity. The pending admission is an entity of its own carrying
 * InteractionZoneTimer. Only Frame moves the clock on and runs the timer system, which turns the
 * pending admission into an entry in the zone's CanInteract, so a test needs Enter first and then
 * enough Frame time.
 */
#include "ZoneTestWorld.h"

namespace Client {
namespace {

using InteractionZoneSystemTest = ZoneTestWorld;

TEST_F(InteractionZoneSystemTest, AdmitsAfterTheDelayAndDismissesOnLeaving) {
    const int zone = FullZone({kPlayer}, 0.5f);
    const engine::ecs::PackedEntity player = Tagged({kPlayer});
    Enter(zone, player);
    // Starts at -1 so that an index of 0 or more afterwards shows the call wrote the pending
    // admission's entity here.
    int timer = -1;
    EXPECT_TRUE(zoneSystem->HasTimerWithInteracting(world->PackEntity(zone), player, timer));
    EXPECT_GE(timer, 0);

    Frame(0.3f);
    EXPECT_TRUE(Admitted(zone).empty());
    // Brings the waited time to 0.6 s, past the 0.5 s delay; the frame before had reached only 0.3
    // s.
    Frame(0.3f);
    EXPECT_EQ(Admitted(zone), Handles{player});
    EXPECT_FALSE(world->IsEntityAlive(timer)) << "the pending admission ends with it";

    Leave(zone, player);
    EXPECT_TRUE(Admitted(zone).empty());
}

TEST_F(InteractionZoneSystemTest, ANoDelayZoneAdmitsInTheFirstFrameAfterEntering) {
    const int zone = FullZone({kPlayer}, 0.0f);
    const engine::ecs::PackedEntity player = Tagged({kPlayer});
    Enter(zone, player);
    EXPECT_TRUE(Admitted(zone).empty()) << "admission happens in a per-frame run";
    // A frame of no length is enough, because a delay of 0 is already reached; what was lacking is
    // a run of the timer system.
    Frame(0.0f);
    EXPECT_EQ(Admitted(zone), Handles{player});
}

TEST_F(InteractionZoneSystemTest, PassingThroughFasterThanTheDelayAdmitsNothing) {
    const int zone = FullZone({kPlayer}, 1.0f);
    const engine::ecs::PackedEntity stayer = Tagged({kPlayer});
    const engine::ecs::PackedEntity passer = Tagged({kPlayer});
    Enter(zone, stayer);
    // Admits the stayer before the passer enters, so the zone already has a CanInteract that the
    // passer must not join.
    Frame(1.0f);
    Enter(zone, passer);
    Frame(0.5f);
    Leave(zone, passer);
    int timer = -1;
    EXPECT_FALSE(zoneSystem->HasTimerWithInteracting(world->PackEntity(zone), passer, timer));
    // The out-argument keeps its old value when no pending admission is found.
    EXPECT_EQ(timer, -1);
    // Brings the time since the passer entered to 1.5 s, past the 1 s delay, so a pending
    // admission that had outlived the leaving would show up here.
    Frame(1.0f);
    EXPECT_EQ(Admitted(zone), Handles{stayer});
}

TEST_F(InteractionZoneSystemTest, KeepsCanInteractUntilTheLastAdmittedLeaves) {
    const int zone = FullZone({kPlayer}, 0.0f);
    const engine::ecs::PackedEntity first = Tagged({kPlayer});
    // Has a TagRef with an empty list, which a zone asking for kPlayer still admits; an entity
    // with no TagRef at all is ignored.
    const engine::ecs::PackedEntity second = Tagged({});
    Enter(zone, first);
    Enter(zone, second);
    Frame(0.1f);
    EXPECT_EQ(Admitted(zone).size(), 2u);
    Leave(zone, first);
    EXPECT_EQ(Admitted(zone), Handles{second});
    Leave(zone, second);
    // Asks the pool directly, since Admitted gives an empty list for a missing component as well.
    EXPECT_FALSE(world->GetPool<CanInteract>().Has(zone));
}

TEST_F(InteractionZoneSystemTest, IgnoresEntitiesItCannotAccept) {
    struct Case {
        const char* what;
        std::vector<Gannet::GNTag> accepted;
        bool tagged;
        std::vector<Gannet::GNTag> carried;
    };
    const std::vector<Case> cases = {
        {"without TagRef", {kPlayer}, false, {}},
        {"with another tag", {kPlayer}, true, {kCash}},
        {"when the zone accepts no tag", {}, true, {kPlayer}},
    };
    for (const Case& c : cases) {
        // Each case gets a zone of its own, with no delay, so that one frame would be enough to
        // admit an acceptable entity.
        const int zone = FullZone(c.accepted, 0.0f);
        const engine::ecs::PackedEntity entity = c.tagged ? Tagged(c.carried) : Untagged();
        Enter(zone, entity);
        Frame(0.1f);
        EXPECT_TRUE(Admitted(zone).empty()) << c.what;
    }
}

TEST_F(InteractionZoneSystemTest, EnteringAgainMakesNoSecondPendingAdmission) {
    const int zone = FullZone({kPlayer}, 1.0f);
    const engine::ecs::PackedEntity player = Tagged({kPlayer});
    Enter(zone, player);
    Enter(zone, player);
    EXPECT_EQ(world->Filter<InteractionZoneTimer>().End().GetEntitiesCount(), 1);
}

TEST_F(InteractionZoneSystemTest, ATimerWhoseZoneIsGoneWaitsDoingNothing) {
    const int zone = FullZone({kPlayer}, 0.0f);
    const engine::ecs::PackedEntity player = Tagged({kPlayer});
    Enter(zone, player);
    world->DelEntity(zone);
    // With a delay of 0 this frame would have ended the timer had the zone lived, so the count of
    // 1 below is due to the deleted zone.
    Frame(0.1f);
    EXPECT_EQ(world->Filter<InteractionZoneTimer>().End().GetEntitiesCount(), 1);
}

}  // namespace
}  // namespace Client
