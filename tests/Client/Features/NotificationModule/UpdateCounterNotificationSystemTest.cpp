/*
 * Changes a counter request while its bubble is up and checks that the next frame carries the new
 * number and icon into that same bubble.
 */
#include "Client/Features/NotificationModule/Systems/UpdateCounterNotificationSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using UpdateCounterNotificationSystemTest = NotificationTestWorld;

TEST_F(UpdateCounterNotificationSystemTest, TheShownNumberAndIconFollowTheRequestInPlace) {
    const Thing requester = Requester();
    RequestCounter(requester, 3);
    Frame();
    const int bubble = BubbleOf(requester);
    ASSERT_GE(bubble, 0);
    EXPECT_EQ(Shown(bubble), "3");

    // The component is edited where it is, not deleted and added again, because withdrawing a
    // request would send its bubble back to the pool.
    auto& request = Get<RequestCounterNotification>(requester);
    request.counter = 12;
    request.counterIcon.key = "sprites/Icons/Lounger";
    Frame();
    EXPECT_EQ(BubbleOf(requester), bubble) << "refreshed, not spawned again";
    EXPECT_EQ(Shown(bubble), "12");
    EXPECT_EQ(world->GetPool<CounterNotification>().Get(bubble).counterIcon->sprite.key,
              "sprites/Icons/Lounger");
}

}  // namespace
}  // namespace Client
