/*
 * Checks the stroll of a visitor on the beach: every arrival brings a new target within the sand
 * or a sit, and an expired walk time ends the stroll. Stroller puts a visitor at the beach's
 * centre with Walk and Wait, and Arrive ends each leg so that the next frame has to choose again.
 */
#include "Client/Features/BuyerModule/Systems/BuyerWalkOnBeachSystem.h"
#include "Client/Features/BuyerModule/VisitorTestWorld.h"

#include <gtest/gtest.h>

namespace Client {

namespace {

class BuyerWalkOnBeachSystemTest : public VisitorTestWorld {
protected:
    Thing Stroller(float walkTime) {
        const Thing visitor = LiveVisitor({20.0f, 0.0f, 0.0f});
        world->GetPool<Walk>().Add(visitor.entity).walkTime = walkTime;
        world->GetPool<Wait>().Add(visitor.entity);
        return visitor;
    }
};

TEST_F(BuyerWalkOnBeachSystemTest, AStrollerWalksFromPointToPointOfTheBeachAndSitsNeverTwice) {
    MakeBeach();
    // 100 s is far longer than the 40 frames below, so the walk cannot run out during the loop.
    const Thing visitor = Stroller(100.0f);
    int sits = 0;
    bool sittingBefore = false;
    for (int stop = 0; stop < 40; ++stop) {
        Frame();
        ASSERT_TRUE(Has<MoveTarget>(visitor)) << "every stop sends it on";
        const bool sitting = Has<Sit>(visitor);
        const glm::vec3 target = Get<MoveTarget>(visitor).position;
        if (sitting) {
            EXPECT_FALSE(sittingBefore) << "a walk comes between two sits";
            ++sits;
            // The test ends the sit itself, so a Sit seen at the next stop must be a new one.
            world->GetPool<Sit>().Del(visitor.entity);
        } else {
            EXPECT_EQ(target.y, 0.0f);
            // The beach reaches 5 to each side of (20, 0, 0), so x stays within 15 to 25 and z
            // within -5 to 5.
            EXPECT_LE(std::abs(target.x - 20.0f), 5.0f);
            EXPECT_LE(std::abs(target.z), 5.0f);
        }
        sittingBefore = sitting;
        Arrive(visitor);
    }
    EXPECT_GT(sits, 0);
    EXPECT_TRUE(Has<Walk>(visitor));
}

TEST_F(BuyerWalkOnBeachSystemTest, AWalkThatRunsOutLetsTheVisitorGoOn) {
    MakeBeach();
    const Thing visitor = Stroller(0.05f);
    Frame();
    ASSERT_TRUE(Has<MoveTarget>(visitor));
    // At 0.02 s a frame, 0.05 s outlasts the first frame but not the four run by now, which make
    // 0.08 s.
    Frames(3);
    EXPECT_FALSE(Has<Walk>(visitor));
    EXPECT_FALSE(Has<Wait>(visitor)) << "its walking task moves on";
    EXPECT_FALSE(Has<MoveTarget>(visitor)) << "it stops where it is";
}

}  // namespace

}  // namespace Client
