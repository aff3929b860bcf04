#include "Client/Features/NotificationModule/Systems/DespawnNotificationSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using DespawnNotificationSystemTest = NotificationTestWorld;

TEST_F(DespawnNotificationSystemTest, WithdrawingEveryRequestReturnsTheBubbleInTheSameFrame) {
    const Thing requester = Requester();
    RequestText(requester, "No Sunbeds!");
    Frame();
    const int idle = Idle(Prefabs::Others__Text_Notification());
    ASSERT_GE(BubbleOf(requester), 0);

    world->GetPool<RequestTextNotification>().Del(requester.entity);
    Frame();
    EXPECT_FALSE(Has<RequestedNotification>(requester));
    EXPECT_EQ(Idle(Prefabs::Others__Text_Notification()), idle + 1);
}

// The old bubble goes in the frame of the change and the new kind's comes in the next.
TEST_F(DespawnNotificationSystemTest, ChangingTheKindReplacesTheBubbleOneFrameLater) {
    const Thing requester = Requester();
    RequestCounter(requester, 2);
    Frame();
    ASSERT_GE(BubbleOf(requester), 0);
    const int idleCounters = Idle(Prefabs::Others__Counter_Notification());

    world->GetPool<RequestCounterNotification>().Del(requester.entity);
    RequestText(requester, "The beach is crowded");
    Frame();
    EXPECT_FALSE(Has<RequestedNotification>(requester));
    EXPECT_EQ(Idle(Prefabs::Others__Counter_Notification()), idleCounters + 1);
    Frame();
    ASSERT_GE(BubbleOf(requester), 0);
    EXPECT_TRUE(world->GetPool<TextNotification>().Has(BubbleOf(requester)));
    EXPECT_EQ(Shown(BubbleOf(requester)), "The beach is crowded");
}

// A visitor that goes back to its pool loses its requests; one destroyed outright leaves its
// bubble without an owner. Either way the bubble goes back to its pool.
TEST_F(DespawnNotificationSystemTest, ABubbleGoesWithItsRequester) {
    const Thing pooled = Requester();
    const Thing destroyed = Requester({4.0f, 0.0f, 0.0f});
    RequestText(pooled, "The beach is filthy");
    RequestText(destroyed, "The beach is filthy");
    Frame();
    const int idle = Idle(Prefabs::Others__Text_Notification());
    ASSERT_GE(BubbleOf(pooled), 0);
    ASSERT_GE(BubbleOf(destroyed), 0);

    world->GetPool<RequestTextNotification>().Del(pooled.entity);  // as the pool strips it
    world->DelEntity(destroyed.entity);
    Frame();
    EXPECT_EQ(Idle(Prefabs::Others__Text_Notification()), idle + 2);
    EXPECT_EQ(world->Filter<NotificationOwner>().End().GetEntitiesCount(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
