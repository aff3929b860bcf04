/*
 * Checks how visitors standing in a beach's queue are let onto the sand: in order, spaced by the
 * enter delay, only once the first stands at its place, and only while the beach has room. Waiting
 * builds the line and flags it for an update, StepInPlace runs a frame and completes the walks it
 * ordered, and the loss of Wait is read as admission.
 */
#include "Client/Features/BuyerModule/VisitorTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {

namespace {

class BeachQueueSystemTest : public VisitorTestWorld {
protected:
    /// `count` visitors joining the beach's queue, first in line first.
    std::vector<Thing> Waiting(const BeachPlace& place, int count) {
        std::vector<Thing> visitors;
        for (int i = 0; i < count; ++i) {
            visitors.push_back(LiveVisitor());
            Line(place).push_back(visitors.back().handle);
            world->GetPool<Wait>().Add(visitors.back().entity);
        }
        // The visitors are pushed into the line by hand, so the queue entity has to be flagged as
        // changed too.
        world->GetPool<UpdateQueue>().Add(place.queue.entity);
        return visitors;
    }
    /// Every visitor in line stands at its place at once.
    void StepInPlace(const std::vector<Thing>& visitors) {
        Frame();
        for (const Thing& visitor : visitors) {
            // Only a visitor that was sent somewhere can arrive; one already standing at its place
            // has no MoveTarget.
            if (Has<MoveTarget>(visitor)) {
                Arrive(visitor);
            }
        }
    }
};

TEST_F(BeachQueueSystemTest, LetsInOneVisitorPerEnterDelayFirstInLineFirst) {
    const BeachPlace place = MakeBeach(0.5f);
    const std::vector<Thing> visitors = Waiting(place, 3);
    // -1 stands for not admitted yet, so only the first frame without Wait is recorded.
    std::vector<int> admittedAt(visitors.size(), -1);
    for (int frame = 0; frame < 100; ++frame) {
        StepInPlace(visitors);
        for (std::size_t i = 0; i < visitors.size(); ++i) {
            if (admittedAt[i] < 0 && !Has<Wait>(visitors[i])) {
                admittedAt[i] = frame;
            }
        }
    }
    ASSERT_GE(admittedAt[0], 0);
    ASSERT_GT(admittedAt[1], admittedAt[0]);
    ASSERT_GT(admittedAt[2], admittedAt[1]);
    // 0.5 s of 0.02 s frames between two admissions.
    EXPECT_GE(admittedAt[0], 24);
    // The delay spans 0.5 / 0.02 = 25 frames; 24 leaves one frame of slack for rounding.
    EXPECT_GE(admittedAt[2] - admittedAt[1], 24);
    EXPECT_TRUE(Line(place).empty());
}

TEST_F(BeachQueueSystemTest, NobodyIsLetInBeforeTheFirstReachesItsPlace) {
    const BeachPlace place = MakeBeach(0.5f);
    const std::vector<Thing> visitors = Waiting(place, 2);
    // Frame is used without Arrive, so nobody reaches a place. 60 frames are 1.2 s, more than
    // twice the enter delay, so the delay cannot be what holds them.
    Frames(60);
    EXPECT_TRUE(Has<Wait>(visitors[0])) << "still walking to the head of the line";
    EXPECT_EQ(Line(place).size(), 2u);
}

TEST_F(BeachQueueSystemTest, AFullBeachKeepsItsQueueStanding) {
    // With no enter delay, only the full beach can keep the visitor waiting.
    const BeachPlace place = MakeBeach(0.0f);
    for (int i = 0; i < 8; ++i) {  // maxCountInBeachZone
        Get<Beach>(place.beach).EnteredEntities.push_back(LiveVisitor().handle);
    }
    const std::vector<Thing> visitors = Waiting(place, 1);
    for (int frame = 0; frame < 30; ++frame) {
        StepInPlace(visitors);
    }
    EXPECT_TRUE(Has<Wait>(visitors[0]));
    Get<Beach>(place.beach).EnteredEntities.pop_back();
    StepInPlace(visitors);
    StepInPlace(visitors);
    EXPECT_FALSE(Has<Wait>(visitors[0])) << "one left the sand: room for the next";
}

}  // namespace

}  // namespace Client
