/*
 * Follows a counter's service from the first visitor in line to the payment. A service needs that
 * visitor to have no MoveTarget left and somebody on the serving spot; then the timer runs up to
 * the delay, the product is handed over or one is counted off the wish, and after the last the
 * visitor leaves the line and pays. The tests often write the timer directly to reach a service in
 * the next frame. Payment takes further frames, which PaidBundles runs.
 */
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class IssueZoneSystemTest : public CounterTestWorld {
protected:
    /// A counter with `stock` loungers, `visitor` first in line and standing at its place, and
    /// the spot attended.
    Counter Ready(const Gannet::GNTag& product, bool stocked, const Thing& visitor,
                  float delay = 0.5f, int stock = 0) {
        Counter counter = MakeCounter(product, stocked, delay);
        Stock(counter, stock);
        Join(counter, visitor);
        // This frame lets the queue system give the visitor its MoveTarget, which Arrive then
        // removes; arriving before it would leave the visitor walking. The spot is attended last
        // and no frame follows, so the caller still finds the timer at 0.
        Frame();
        Arrive(visitor);
        Attend(counter);
        return counter;
    }
    // Compares packed handles without unpacking them, so it does not need the visitor to be alive.
    bool InLine(const Counter& counter, const Thing& visitor) {
        for (const engine::ecs::PackedEntity handle : Line(counter)) {
            if (handle == visitor.handle) {
                return true;
            }
        }
        return false;
    }
    /// Frames until the cash stack stops growing; the bundles it holds.
    int PaidBundles(const Counter& counter) {
        // Starts at -1 so that the first frame counts as a change even with no cash. Each change
        // restarts the count, and the loop ends after 29 further frames without one: an unpaid
        // counter takes 30 frames and returns 0.
        int held = -1;
        for (int quiet = 0; quiet < 30; ++quiet) {
            Frame();
            if (Held(counter.cash) != held) {
                held = Held(counter.cash);
                quiet = 0;
            }
        }
        return held;
    }
};

TEST_F(IssueZoneSystemTest, ALoungerVisitorTakesTheTopOfTheStockPaysAtOnceAndTheLineMovesUp) {
    const Thing visitor = Visitor();
    const Thing second = Visitor({0.0f, 0.0f, 4.0f});
    const Counter counter = MakeCounter(kLounger, true);
    const std::vector<Thing> loungers = Stock(counter, 2);
    Join(counter, visitor);
    Join(counter, second);
    Frame();
    Arrive(visitor);
    Arrive(second);
    Attend(counter);
    // Sets the timer to the full delay, so the next frame serves without waiting.
    Timer(counter) = 0.5f;
    Frame();

    // The lounger stocked last lies on top, so index 1 goes first and index 0 stays.
    ASSERT_TRUE(Has<PickupAction>(loungers[1]));
    EXPECT_EQ(Get<PickupAction>(loungers[1]).PickupTargetPackedEntity, visitor.handle);
    EXPECT_EQ(Held(counter.stock), 1);
    EXPECT_EQ(Timer(counter), 0.0f);
    EXPECT_FALSE(InLine(counter, visitor));
    EXPECT_FALSE(Has<Wait>(visitor)) << "released";
    EXPECT_TRUE(Has<Wait>(second));
    ASSERT_TRUE(Has<MoveTarget>(second)) << "moves up";
    // The second visitor is now first, so its target is the first queue point itself, at z = 2.
    test_support::ExpectNear(Get<MoveTarget>(second).position, {0.0f, 0.0f, 2.0f});

    EXPECT_EQ(PaidBundles(counter), Price(kLounger)) << "the lounger's price, bundle by bundle";
    EXPECT_EQ(Held(visitor), 1) << "the lounger landed in the visitor's hands";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A wish of three: three services a delay apart, the visitor first in line throughout, then
// one payment of the product's price.
TEST_F(IssueZoneSystemTest, AWishOfThreeIsServedThreeTimesThenPaidOnce) {
    const Thing visitor = Visitor();
    const Counter counter = Ready(kBarFood, false, visitor, 0.1f);
    // Added before any service can happen, as Ready leaves the timer at 0.
    world->GetPool<IssueProductsCount>().Add(visitor.entity).count = 3;
    std::vector<int> serviceFrames;
    int wish = 3;
    // The cap of 100 frames ends the loop even if the visitor is never released.
    for (int frame = 0; frame < 100 && InLine(counter, visitor); ++frame) {
        Frame();
        // The component is removed with the last service, so a missing one reads as a wish of 0.
        // The wish goes 3, 2, 1, 0, and the visitor is out of line only at 0.
        const int now =
            Has<IssueProductsCount>(visitor) ? Get<IssueProductsCount>(visitor).count : 0;
        if (now != wish) {
            serviceFrames.push_back(frame);
            wish = now;
            EXPECT_EQ(InLine(counter, visitor), now > 0) << "leaves only after the last";
            EXPECT_EQ(Held(counter.cash), 0) << "nothing paid before the last";
        }
    }
    ASSERT_EQ(serviceFrames.size(), 3u);
    EXPECT_FALSE(Has<IssueProductsCount>(visitor));
    // The gaps between services must be equal, which shows that each one starts the timer anew.
    EXPECT_EQ(serviceFrames[2] - serviceFrames[1], serviceFrames[1] - serviceFrames[0]);
    EXPECT_GE(serviceFrames[1] - serviceFrames[0], 5) << "a delay apart";
    EXPECT_EQ(PaidBundles(counter), Price(kBarFood)) << "one price for the three";
}

TEST_F(IssueZoneSystemTest, FullHandsSkipTheHandOverAndTheVisitorPays) {
    Thing loungerStack;
    const Thing visitor = VisitorWithStackParent(loungerStack);
    // One lounger resting in the child stack fills the visitor's hands.
    Rest(Item(kLounger), loungerStack);
    // The stock holds one lounger, so an empty stock cannot be what prevents the hand-over.
    const Counter counter = Ready(kLounger, true, visitor, 0.5f, 1);
    Timer(counter) = 0.5f;
    Frame();
    EXPECT_FALSE(InLine(counter, visitor));
    EXPECT_EQ(Held(counter.stock), 1) << "the stock keeps its lounger";
    EXPECT_EQ(Held(loungerStack), 1);
    EXPECT_EQ(PaidBundles(counter), Price(kLounger));
}

// The timer runs only while the first visitor stands at its place and somebody attends the
// spot; it keeps its value otherwise.
TEST_F(IssueZoneSystemTest, TheFirstVisitorWaitsWhileItWalksOrNobodyServes) {
    const Thing visitor = Visitor();
    // Built without Ready, so that arriving and attending can be added one at a time and the timer
    // checked between them.
    Counter counter = MakeCounter(kBarFood, false);
    Join(counter, visitor);
    Frames(60);
    EXPECT_EQ(Timer(counter), 0.0f) << "walking to its place";
    Arrive(visitor);
    Frames(60);
    EXPECT_EQ(Timer(counter), 0.0f) << "nobody on the serving spot";
    EXPECT_TRUE(InLine(counter, visitor));
    EXPECT_TRUE(Has<Wait>(visitor));

    Attend(counter);
    Frames(5);
    const float running = Timer(counter);
    EXPECT_GT(running, 0.0f);
    // Gives the visitor a target again, which counts as walking although somebody still attends
    // the spot.
    world->GetPool<MoveTarget>().Add(visitor.entity);
    Frames(60);
    // Exact equality is meant: a paused timer is neither reset nor added to.
    EXPECT_EQ(Timer(counter), running);
    EXPECT_TRUE(InLine(counter, visitor));
}

TEST_F(IssueZoneSystemTest, TheServiceComesInTheFrameAfterTheDelayIsReached) {
    const Thing visitor = Visitor();
    const Counter counter = Ready(kBarFood, false, visitor, 2.0f);
    // Just short of the 2 s delay: the first frame finds 1.99, does not serve and then adds its
    // own time; the second finds at least 2 and serves.
    Timer(counter) = 1.99f;
    Frame();
    EXPECT_GE(Timer(counter), 2.0f);
    EXPECT_TRUE(InLine(counter, visitor)) << "the test comes before the addition";
    Frame();
    EXPECT_FALSE(InLine(counter, visitor));
}

TEST_F(IssueZoneSystemTest, AnEmptyStockCostsAWholeDelayPerAttempt) {
    const Thing visitor = Visitor();
    // The stock is left at its default of 0 loungers.
    const Counter counter = Ready(kLounger, true, visitor);
    Timer(counter) = 0.5f;
    Frame();
    EXPECT_EQ(Timer(counter), 0.0f) << "the attempt resets the timer";
    EXPECT_TRUE(InLine(counter, visitor));
    EXPECT_TRUE(Has<Wait>(visitor));
    EXPECT_EQ(PaidBundles(counter), 0);
}

TEST_F(IssueZoneSystemTest, ADeadFirstVisitorIsABrokenLink) {
    const Thing visitor = Visitor();
    const Counter counter = Ready(kBarFood, false, visitor);
    // The handle stays in the line after its entity is gone, so the counter meets a first visitor
    // it cannot unpack.
    world->DelEntity(visitor.entity);
    Frame();
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(Line(counter).size(), 1u) << "the counter changes nothing";
}

}  // namespace
}  // namespace Client
