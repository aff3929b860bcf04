#include "Client/Features/BeachModule/BeachTestWorld.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"

namespace Client {
namespace {

class CastleSelectionSystemTest : public BeachTestWorld {
protected:
    CastleSelectionSystemTest() {
        Tune(50);
        Gannet::GNContextRoot::Container()->Resolve<GameSettingsDatabase>()->UpdateRemoteData(
            R"({"castleSettings": {"maxCastleCount": 3, "castleWeight": 100,
                "minBuildTime": 0.5, "maxBuildTime": 0.5,
                "castlePrefab": {"id": "57ab3e2b-10f8-4f29-a435-1f39697b4bc3",
                                 "name": "Items/Castle"}}})");
        made = MakeBeach(1, 2);
    }
    /// A visitor counted on the beach and strolling there.
    Thing Stroller() {
        const Thing visitor = Visitor();
        world->GetPool<Walk>().Add(visitor.entity).walkTime = 100.0f;
        Enter(made.beach, visitor);
        Frame();
        return visitor;
    }
    CastleContainer& Container() { return Get<CastleContainer>(made.castles); }

    TestBeach made;
};

// With castleWeight 100 every strolling visitor builds while a point is free; the point stays
// held, the castle stays when the build is over.
TEST_F(CastleSelectionSystemTest, StrollersBuildOnFreePointsOnly) {
    const Thing first = Stroller();
    const Thing second = Stroller();
    const Thing third = Stroller();
    EXPECT_TRUE(Has<CanBuildCastle>(first));
    EXPECT_TRUE(Has<CanBuildCastle>(second));
    EXPECT_FALSE(Has<CanBuildCastle>(third)) << "both points are held";
    EXPECT_FALSE(Has<Entered>(third)) << "its one chance is gone";
    EXPECT_TRUE(Has<Walk>(third));
    EXPECT_EQ(Container().castleCount, 2);
    EXPECT_TRUE(Has<Hold>(made.points[0]));
    EXPECT_EQ(Get<MoveTarget>(first).position, made.points[0].object->transform().position());

    world->GetPool<MoveTarget>().Del(first.entity);  // arrived
    Frame();
    ASSERT_TRUE(Has<BuildingCastle>(first));
    EXPECT_FALSE(Has<CanBuildCastle>(first));
    Wait(0.6f);
    EXPECT_FALSE(Has<BuildingCastle>(first));
    EXPECT_EQ(Container().castleCount, 1);
    EXPECT_TRUE(Has<Hold>(made.points[0])) << "the castle still stands on it";
    EXPECT_EQ(world->Filter<Castle>().Inc<Spawned>().End().GetEntitiesCount(), 1);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A builder whose castle is broken cries with a face over its head, in place of its text
// bubble, until the build is over.
TEST_F(CastleSelectionSystemTest, ABrokenCastlesBuilderShowsItsFaceUntilTheBuildEnds) {
    const Thing builder = Stroller();
    world->GetPool<MoveTarget>().Del(builder.entity);  // arrived
    Frame();
    ASSERT_TRUE(Has<BuildingCastle>(builder));
    world->GetPool<RequestTextNotification>().Add(builder.entity);
    int castle = 0;
    ASSERT_TRUE(Get<BuildingCastle>(builder).PackedCastleEntity.Unpack(world, castle));
    world->GetPool<Spawned>().Del(castle);  // walked into
    Frame();
    EXPECT_TRUE(Has<RequestEmojiNotification>(builder));
    EXPECT_FALSE(Has<RequestTextNotification>(builder));
    Wait(3.0f);
    EXPECT_FALSE(Has<BuildingCastle>(builder));
    EXPECT_FALSE(Has<RequestEmojiNotification>(builder));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
