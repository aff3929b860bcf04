/*
 * Checks what a visitor at the lounger counter asks for as the stock fills and empties. Queued and
 * Arrive bring visitors into the line, Stock and Columns change what the counter holds, and after
 * a Frame the helper Request sums up the visitor's current request as one string. An empty stock
 * calls for a text, a stocked one for a counter with an icon, and one replaces the other.
 */
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/NotificationModule/Systems/LoungeNotificationsSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class LoungeNotificationsSystemTest : public NotificationTestWorld {
protected:
    LoungeNotificationsSystemTest() : counter(MakeCounter(kLounger, true)) {}

    /// A visitor bound for the lounger counter, in its line and walking to its place.
    Thing Queued() {
        const Thing visitor = Shopper();
        world->GetPool<LoungerTarget>().Add(visitor.entity).issueZonePackedEntity =
            counter.zone.handle;
        Join(counter, visitor);
        Frame();
        return visitor;
    }
    // The text is looked at first and would mask a counter request held beside it, so the tests
    // also check that the other kind is gone. A counter reads as icon key, space and number, as in
    // "sprites/Icons/Lounger 1".
    std::string Request(const Thing& visitor) {
        if (Has<RequestTextNotification>(visitor)) {
            return Get<RequestTextNotification>(visitor).notificationText;
        }
        if (Has<RequestCounterNotification>(visitor)) {
            const auto& request = Get<RequestCounterNotification>(visitor);
            return request.counterIcon.key + " " + std::to_string(request.counter);
        }
        return "";
    }

    Counter counter;
};

TEST_F(LoungeNotificationsSystemTest, TheHeadOfTheLineAsksForSunbedsUntilTheStockHasOne) {
    const Thing first = Queued();
    const Thing second = Queued();
    Arrive(first);
    Arrive(second);
    Frame();
    EXPECT_EQ(Request(first), "No Sunbeds!");
    EXPECT_EQ(Request(second), "") << "only the first in line shows what it waits for";
    ASSERT_GE(BubbleOf(first), 0);
    EXPECT_EQ(Shown(BubbleOf(first)), "No Sunbeds!");

    std::vector<Thing> loungers = Stock(counter, 1);
    Frame();
    EXPECT_EQ(Request(first), "sprites/Icons/Lounger 1");
    EXPECT_FALSE(Has<RequestTextNotification>(first));

    // Emptying the only stocked column takes the counter back to no loungers, so the text has to
    // return.
    Columns(counter.stock)[0].clear();
    Frame();
    EXPECT_EQ(Request(first), "No Sunbeds!");
    EXPECT_FALSE(Has<RequestCounterNotification>(first));
}

// Walking to its place (MoveTarget) or leaving the head of the line clears the requests.
TEST_F(LoungeNotificationsSystemTest, AVisitorNotStandingFirstAtALiveCounterShowsNothing) {
    const Thing visitor = Queued();
    Frame();
    EXPECT_EQ(Request(visitor), "") << "still walking to its place";
    Arrive(visitor);
    Frame();
    ASSERT_EQ(Request(visitor), "No Sunbeds!");

    // The visitor keeps its LoungerTarget and its position; losing its place in the line is enough
    // to clear the request and, in the same frame, the bubble.
    Line(counter).clear();
    Frame();
    EXPECT_EQ(Request(visitor), "");
    EXPECT_EQ(BubbleOf(visitor), -1);
}

}  // namespace
}  // namespace Client
