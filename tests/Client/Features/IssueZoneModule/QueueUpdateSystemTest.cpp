/*
 * Checks how a line of visitors gets its places. Joining adds a handle to the line and marks the
 * queue with UpdateQueue; the next frame uses up that mark and gives each visitor a MoveTarget
 * according to its position in the line. A completed service shortens the line and places the rest
 * anew.
 */
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class QueueUpdateSystemTest : public CounterTestWorld {};

// The first queue point stands at z = 2 facing -z: the line forms behind it, along +z.
TEST_F(QueueUpdateSystemTest, TheLineStandsBehindTheFirstQueuePointAndMovesUpAfterAService) {
    const Counter counter = MakeCounter(kBarFood, false);
    std::vector<Thing> visitors;
    for (int i = 0; i < 3; ++i) {
        // All visitors start at the same spot, so their different targets come from their order in
        // the line alone.
        visitors.push_back(Visitor());
        Join(counter, visitors.back());
    }
    Frame();
    EXPECT_FALSE(Has<UpdateQueue>(counter.queue));
    const glm::quat facing = counter.firstQueuePoint->transform().rotation();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Has<MoveTarget>(visitors[i]));
        test_support::ExpectNear(Get<MoveTarget>(visitors[i]).position,
                                 {0.0f, 0.0f, 2.0f + static_cast<float>(i)});
        EXPECT_EQ(Get<MoveTarget>(visitors[i]).rotation, facing);
    }

    for (const Thing& visitor : visitors) {
        Arrive(visitor);
    }
    Attend(counter);
    Timer(counter) = 0.5f;
    Frame();
    ASSERT_EQ(Line(counter).size(), 2u);
    // Both move up one place: from 3 to 2 and from 4 to 3.
    test_support::ExpectNear(Get<MoveTarget>(visitors[1]).position, {0.0f, 0.0f, 2.0f});
    test_support::ExpectNear(Get<MoveTarget>(visitors[2]).position, {0.0f, 0.0f, 3.0f});
    EXPECT_FALSE(Has<MoveTarget>(visitors[0])) << "the served visitor is no longer placed";
}

TEST_F(QueueUpdateSystemTest, ADeadVisitorInLineIsABrokenLink) {
    const Counter counter = MakeCounter(kBarFood, false);
    const Thing visitor = Visitor();
    Join(counter, visitor);
    // Deleted before the first frame, so the queue system meets the dead handle while placing the
    // line.
    world->DelEntity(visitor.entity);
    Frame();
    EXPECT_FALSE(log.errors.empty());
}

}  // namespace
}  // namespace Client
