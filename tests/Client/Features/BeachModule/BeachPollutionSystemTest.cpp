#include "BeachTestWorld.h"

namespace Client {
namespace {

class BeachPollutionSystemTest : public BeachTestWorld {
protected:
    BeachPollutionSystemTest() {
        Tune(4);
        made = MakeBeach(2);
    }
    TestBeach made;
};

// Each counted visitor raises every hill a quarter of its full height; the fourth makes the
// beach dirty with the hills left at full height and the counters back at 0.
TEST_F(BeachPollutionSystemTest, FourVisitorsMakeTheBeachDirty) {
    const Thing first = Visitor();
    Enter(made.beach, first);
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 1);
    EXPECT_FLOAT_EQ(BeachOf(made).occupancyPercent, 0.25f);
    EXPECT_TRUE(Has<Entered>(first));
    Wait(0.3f);
    for (const Thing& hill : made.hills) {
        EXPECT_FLOAT_EQ(Height(hill), 0.25f * MaxHeight(hill));
    }
    for (int i = 0; i < 3; ++i) {
        Enter(made.beach, Visitor());
        Frame();
    }
    EXPECT_TRUE(Has<Dirty>(made.beach));
    EXPECT_EQ(BeachOf(made).walkCount, 0);
    EXPECT_FLOAT_EQ(BeachOf(made).occupancyPercent, 0.0f);
    EXPECT_EQ(BeachOf(made).EnteredEntities.size(), 4u);
    Wait(0.3f);
    for (const Thing& hill : made.hills) {
        EXPECT_FLOAT_EQ(Height(hill), MaxHeight(hill));
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Only live visitors bound for the beach count, each once while it is on the sand; one that
// left counts again once its Entered mark is gone.
TEST_F(BeachPollutionSystemTest, EachVisitorCountsOncePerStroll) {
    const Thing visitor = Visitor();
    Thing stranger = Object("Stranger");
    Thing unbound = Visitor();
    world->GetPool<BeachTarget>().Del(unbound.entity);
    Enter(made.beach, visitor);
    Enter(made.beach, stranger);
    Enter(made.beach, unbound);
    Frame();
    Enter(made.beach, visitor);
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 1);
    EXPECT_EQ(BeachOf(made).EnteredEntities, std::vector{visitor.handle});

    Leave(made.beach, visitor);
    Frame();
    EXPECT_TRUE(BeachOf(made).EnteredEntities.empty());
    Enter(made.beach, visitor);
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 1) << "still marked Entered";

    Leave(made.beach, visitor);
    Frame();
    world->GetPool<Entered>().Del(visitor.entity);
    Enter(made.beach, visitor);
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 2);
}

// While dirty nobody is counted, listed or struck off the list.
TEST_F(BeachPollutionSystemTest, NobodyCountsWhileTheBeachIsDirty) {
    Pollute(made, 4);
    const std::vector<engine::ecs::PackedEntity> before = BeachOf(made).EnteredEntities;
    const Thing late = Visitor();
    Enter(made.beach, late);
    Leave(made.beach, Thing{.handle = before.front()});
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 0);
    EXPECT_EQ(BeachOf(made).EnteredEntities, before);
    EXPECT_FALSE(Has<Entered>(late));
}

TEST_F(BeachPollutionSystemTest, ADeadVisitorInTheEventsIsAnError) {
    const Thing gone = Visitor();
    world->DelEntity(gone.entity);
    Enter(made.beach, gone);
    Frame();
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("BeachPollutionSystem: 'Beach' lists a dead visitor"),
              std::string::npos)
        << log.errors.front();
}

}  // namespace
}  // namespace Client
