/*
 * Checks that requests placed on an entity become bubbles within one frame. BubbleOf follows
 * RequestedNotification from the requester to the bubble's own entity, whose components tell its
 * kind and hold what it shows.
 */
#include "Client/Features/NotificationModule/Systems/SpawnNotificationSystem.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using SpawnNotificationSystemTest = NotificationTestWorld;

// A requester holding two kinds gets the first kind's bubble only, and keeps that one bubble
// frame after frame; a second requester gets its own.
TEST_F(SpawnNotificationSystemTest, EachRequesterGetsOneBubbleOfTheFirstKindItAsksFor) {
    const Thing both = Requester({1.0f, 0.0f, 2.0f});
    RequestText(both, "No Sunbeds!");
    RequestCounter(both, 3);
    const Thing other = Requester();
    RequestCounter(other, 2);
    Frame();
    const int shown = BubbleOf(both);
    // BubbleOf gives -1 when there is no bubble, so the test must stop here before that value is
    // used as an entity.
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(world->GetPool<TextNotification>().Has(shown));
    EXPECT_EQ(Shown(shown), "No Sunbeds!");
    ASSERT_GE(BubbleOf(other), 0);
    EXPECT_NE(BubbleOf(other), shown);
    EXPECT_EQ(Shown(BubbleOf(other)), "2");
    EXPECT_EQ(world->GetPool<CounterNotification>().Get(BubbleOf(other)).counterIcon->sprite.key,
              "sprites/Icons/BarFood");

    Frames(3);
    EXPECT_EQ(BubbleOf(both), shown);
    // Two owners for two requesters: the first one's waiting counter request has not produced a
    // third bubble in the extra frames.
    EXPECT_EQ(world->Filter<NotificationOwner>().End().GetEntitiesCount(), 2);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(SpawnNotificationSystemTest, AnEmojiBubbleShowsOnlyTheFaceAskedFor) {
    for (const bool crying : {true, false}) {
        const Thing requester = Requester();
        world->GetPool<RequestEmojiNotification>().Add(requester.entity).cryEmoji = crying;
        Frame();
        ASSERT_GE(BubbleOf(requester), 0);
        // Both faces are checked in both passes, since a bubble with the two of them active would
        // otherwise go unnoticed.
        const EmojiNotification& bubble =
            world->GetPool<EmojiNotification>().Get(BubbleOf(requester));
        EXPECT_EQ(bubble.cryEmoji->gameObject().activeSelf(), crying);
        EXPECT_EQ(bubble.angryEmoji->gameObject().activeSelf(), !crying);
    }
}

}  // namespace
}  // namespace Client
