/*
 * Shopper adds a Buyer but no target component, so within one frame the visitor loses its text and
 * has no bubble, while a requester that is not a Buyer keeps the same text.
 */
#include "Client/Features/NotificationModule/Systems/ResetBuyerNotificationsSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using ResetBuyerNotificationsSystemTest = NotificationTestWorld;

TEST_F(ResetBuyerNotificationsSystemTest, AVisitorBoundForNoPlaceLosesItsText) {
    const Thing unbound = Shopper();
    const Thing other = Requester();
    for (const Thing& thing : {unbound, other}) {
        RequestText(thing, "The beach is crowded");
    }
    Frame();
    EXPECT_FALSE(Has<RequestTextNotification>(unbound));
    EXPECT_EQ(BubbleOf(unbound), -1);
    EXPECT_TRUE(Has<RequestTextNotification>(other)) << "not a visitor";
}

}  // namespace
}  // namespace Client
