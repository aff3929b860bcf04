#include "BeachTestWorld.h"

namespace Client {
namespace {

class BeachCleaningSystemTest : public BeachTestWorld {
protected:
    BeachCleaningSystemTest() { Tune(2); }

    /// The tool's contact body touches `thing` while the player is on the beach.
    void Sweep(const TestBeach& made, const ToolOwner& owner, const Thing& thing) {
        Admit(made.beach, owner.player);
        Enter(owner.body, thing);
        Frame();
    }
};

// Each hill counts once; the last one makes the beach clean and resting, and the hills
// flatten to the clean height.
TEST_F(BeachCleaningSystemTest, FlatteningEveryHillCleansTheBeach) {
    const TestBeach made = MakeBeach(2);
    const ToolOwner owner = Player();
    Pollute(made, 2);
    ASSERT_TRUE(Has<Dirty>(made.beach));
    Sweep(made, owner, made.hills[0]);
    Sweep(made, owner, made.hills[0]);
    EXPECT_FLOAT_EQ(BeachOf(made).occupancyPercent, 1.0f) << "a cleaned hill counts once";
    EXPECT_TRUE(Has<Dirty>(made.beach));
    Sweep(made, owner, made.hills[1]);
    EXPECT_FALSE(Has<Dirty>(made.beach));
    ASSERT_TRUE(Has<Delay>(made.beach));
    EXPECT_FLOAT_EQ(Get<Delay>(made.beach).time, 1.0f - kFrameSeconds) << "counting down";
    EXPECT_FLOAT_EQ(BeachOf(made).occupancyPercent, 0.0f);
    EXPECT_TRUE(BeachOf(made).EnteredEntities.empty());
    Wait(0.3f);
    for (const Thing& hill : made.hills) {
        EXPECT_FLOAT_EQ(Height(hill), kClean);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A visitor that walked on while the beach rested is not counted once it pollutes again;
// newcomers are.
TEST_F(BeachCleaningSystemTest, AVisitorArrivingWhileRestingIsNeverCounted) {
    const TestBeach made = MakeBeach(1);
    const ToolOwner owner = Player();
    Pollute(made, 2);
    Sweep(made, owner, made.hills[0]);
    ASSERT_TRUE(Has<Delay>(made.beach));
    const Thing early = Visitor();
    Enter(made.beach, early);
    Frame();
    Wait(1.0f);
    ASSERT_FALSE(Has<Delay>(made.beach));
    EXPECT_EQ(BeachOf(made).walkCount, 0);
    Enter(made.beach, Visitor());
    Frame();
    EXPECT_EQ(BeachOf(made).walkCount, 1);
    EXPECT_FALSE(Has<Entered>(early));
}

TEST_F(BeachCleaningSystemTest, ABeachWithoutHillsIsCleanInTheNextStep) {
    const TestBeach made = MakeBeach(0);
    Pollute(made, 2);
    EXPECT_FALSE(Has<Dirty>(made.beach));
    EXPECT_TRUE(Has<Delay>(made.beach));
}

// Hills are cleaned only by the tool, and only while the beach is dirty; the tool breaks
// castles too.
TEST_F(BeachCleaningSystemTest, OnlyTheToolOfSomeoneOnADirtyBeachCleans) {
    const TestBeach made = MakeBeach(2);
    const ToolOwner owner = Player();
    Sweep(made, owner, made.hills[0]);
    EXPECT_FALSE(Has<HasBeenCleaned>(made.hills[0])) << "not dirty";
    Pollute(made, 2);
    Enter(owner.body, made.hills[0]);
    world->GetPool<CanInteract>().Del(made.beach.entity);
    Frame();
    EXPECT_FALSE(Has<HasBeenCleaned>(made.hills[0])) << "the player is not on the beach";
    const Thing castle = Object("Castle");
    world->GetPool<Castle>().Add(castle.entity);
    Sweep(made, owner, castle);
    ASSERT_TRUE(Has<DestroyCastle>(castle));
    EXPECT_FLOAT_EQ(Get<DestroyCastle>(castle).destroyDelay, 0.2f) << "despawnTime";
}

// The rake touched an item that was picked up and freed in the same step: the contact is passed
// over, the hill beside it is cleaned, and nothing is logged. It used to raise an error every
// step from then on and stop the whole fixed step.
TEST_F(BeachCleaningSystemTest, AContactFreedSinceTheStepIsPassedOver) {
    const TestBeach made = MakeBeach(2);
    const ToolOwner owner = Player();
    Pollute(made, 2);
    const Thing item = Object("Trash");
    world->DelEntity(item.entity);
    Enter(owner.body, item);
    Sweep(made, owner, made.hills[0]);
    EXPECT_TRUE(Has<HasBeenCleaned>(made.hills[0]));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
