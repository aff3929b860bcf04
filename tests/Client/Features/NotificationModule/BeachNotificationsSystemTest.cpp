#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/NotificationModule/Systems/BeachNotificationsSystem.h"
#include "Client/Services/GameSettingsService.h"
#include "NotificationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class BeachNotificationsSystemTest : public NotificationTestWorld {
protected:
    BeachNotificationsSystemTest() : queue(Object("Beach Queue")), beach(Object("Beach")) {
        world->GetPool<GettingZone>().Add(queue.entity).maxQueueCount = 4;
        Beach& sand = world->GetPool<Beach>().Add(beach.entity);
        sand.gettingObject = queue.object;
        // No castle points: nobody builds while the line waits.
        const Thing castles = Object("Castles");
        world->GetPool<CastleContainer>().Add(castles.entity);
        sand.castleContainerObject = castles.object;
        // A hill still to rake: a dirty beach stays dirty.
        sand.PackedHillEntities.push_back(Object("Hill").handle);
        // The head of the line waits this long for room: for the whole test.
        sand.enterDelay = 1000.0f;
        room = Gannet::GNContextRoot::Container()
                   ->Resolve<GameSettingsService>()
                   ->ZoneSettings()
                   .MaxCountInBeachZone();
    }

    /// A visitor bound for the beach, standing at the head of its line.
    Thing First() {
        const Thing visitor = Shopper();
        world->GetPool<BeachTarget>().Add(visitor.entity).beachPackedEntity = beach.handle;
        Get<GettingZone>(queue).Queue.push_back(visitor.handle);
        return visitor;
    }
    /// The beach holds `count` visitors.
    void Admitted(int count) {
        auto& entered = Get<Beach>(beach).EnteredEntities;
        entered.clear();
        for (int i = 0; i < count; ++i) {
            entered.push_back(Object("On the Sand").handle);
        }
    }
    std::string Text(const Thing& visitor) {
        return Has<RequestTextNotification>(visitor)
                   ? Get<RequestTextNotification>(visitor).notificationText
                   : "";
    }

    Thing queue, beach;
    int room = 0;
};

// A set text stays while the visitor waits at the head of the line after room frees up.
TEST_F(BeachNotificationsSystemTest, AFullOrDirtyBeachIsSaidOverTheHeadOfTheLine) {
    const Thing visitor = First();
    world->GetPool<RequestEmojiNotification>().Add(visitor.entity);
    Admitted(room - 1);
    Frame();
    EXPECT_EQ(Text(visitor), "");
    EXPECT_TRUE(Has<RequestEmojiNotification>(visitor)) << "nothing to say, nothing changed";

    Admitted(room);
    Frame();
    EXPECT_EQ(Text(visitor), "The beach is crowded");
    EXPECT_FALSE(Has<RequestEmojiNotification>(visitor));
    world->GetPool<Dirty>().Add(beach.entity);
    Frame();
    EXPECT_EQ(Text(visitor), "The beach is filthy") << "dirt before crowd";
    ASSERT_GE(BubbleOf(visitor), 0);
    EXPECT_EQ(Shown(BubbleOf(visitor)), "The beach is filthy");

    world->GetPool<Dirty>().Del(beach.entity);
    Admitted(0);
    Frame();
    EXPECT_EQ(Text(visitor), "The beach is filthy");
    Get<GettingZone>(queue).Queue.clear();
    Frame();
    EXPECT_EQ(Text(visitor), "");
}

}  // namespace
}  // namespace Client
