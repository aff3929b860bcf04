/*
 * Walks visitors up to a bar counter and checks the number of portions requested over each one.
 * Queued puts a visitor in the line, Arrive ends its walk, and the following Frame lets the
 * systems set or withhold its RequestCounterNotification, which Portions reads back. Only the
 * visitor at the head of the line, once it has arrived, is expected to have one.
 */
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/NotificationModule/Systems/BarNotificationsSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class BarNotificationsSystemTest : public NotificationTestWorld {
protected:
    BarNotificationsSystemTest() : bar(MakeCounter(kBarFood, false)) {}

    /// A visitor bound for the bar wanting `portions` (none: no count), walking to its place.
    Thing Queued(int portions) {
        const Thing visitor = Shopper();
        world->GetPool<BarTarget>().Add(visitor.entity).issueZonePackedEntity = bar.zone.handle;
        if (portions > 0) {
            world->GetPool<IssueProductsCount>().Add(visitor.entity).count = portions;
        }
        Join(bar, visitor);
        // This frame starts the walk to the place in line, so a test has to call Arrive before
        // expecting a request.
        Frame();
        return visitor;
    }
    // Gives -1 when there is no request, so a missing one cannot pass for a number of portions.
    int Portions(const Thing& visitor) {
        return Has<RequestCounterNotification>(visitor)
                   ? Get<RequestCounterNotification>(visitor).counter
                   : -1;
    }

    Counter bar;
};

TEST_F(BarNotificationsSystemTest, TheFirstInLineCountsDownWhatItStillWants) {
    const Thing first = Queued(3);
    const Thing second = Queued(0);
    Arrive(first);
    Arrive(second);
    Frame();
    EXPECT_EQ(Portions(first), 3);
    EXPECT_EQ(Get<RequestCounterNotification>(first).counterIcon.key, "sprites/Icons/BarFood");
    EXPECT_EQ(Portions(second), -1);
    for (const int left : {2, 1}) {
        // Lowering the count by hand stands for portions handed over; request and bubble both
        // follow within one frame.
        Get<IssueProductsCount>(first).count = left;
        Frame();
        EXPECT_EQ(Portions(first), left);
        EXPECT_EQ(Shown(BubbleOf(first)), std::to_string(left));
    }
}

// The second in line shows its wish only once the first has gone and it has walked up.
TEST_F(BarNotificationsSystemTest, TheNextInLineShowsItsWishOnceItHasWalkedUp) {
    const Thing first = Queued(2);
    const Thing second = Queued(0);
    Arrive(first);
    Arrive(second);
    Frame();
    ASSERT_EQ(Portions(first), 2);

    // The first visitor's departure is staged by hand, and UpdateQueue marks the line as changed
    // for the next frame.
    Line(bar).erase(Line(bar).begin());
    world->GetPool<BarTarget>().Del(first.entity);
    world->GetPool<UpdateQueue>().Add(bar.queue.entity);
    Frame();
    EXPECT_TRUE(Has<MoveTarget>(second)) << "the line moves up";
    EXPECT_EQ(Portions(second), -1);
    Arrive(second);
    Frame();
    EXPECT_EQ(Portions(second), 1) << "no count left means one";
}

}  // namespace
}  // namespace Client
