/*
 * Puts notification requests straight into the entity world, runs a frame so the game can act on
 * them, and compares the bubbles in the state report. Scene objects are first mapped to their
 * entities, since requests are held per entity while the report names the owner by its object.
 * Removing a request and running another frame must take its bubble away.
 */
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Root/GameRun.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Client {
namespace {

using DeveloperCommandsNotificationsTest = GameRunTest;

// Requests authored on two of the level's objects: the report tells what each bubble shows and
// whose it is; once withdrawn, the bubble leaves the report.
TEST_F(DeveloperCommandsNotificationsTest, TheStateReportsEachLiveBubbleWithWhatItShows) {
    GameRun run(save);
    engine::ecs::World& world =
        Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
    int pile = 0;
    int bin = 0;
    // The lookup writes the entity into `pile`; without a mapping the test stops here rather than
    // adding a request to entity 0.
    ASSERT_TRUE(Gannet::GNEntityMappingService::GetEntity(*run.runtime.graph.Find("Cash Pile"),
                                                          &world, pile));
    ASSERT_TRUE(Gannet::GNEntityMappingService::GetEntity(*run.runtime.graph.Find("Trash Bin"),
                                                          &world, bin));
    RequestCounterNotification& counter = world.GetPool<RequestCounterNotification>().Add(pile);
    counter.counterIcon.key = "sprites/Icons/Cash";
    counter.counter = 7;
    world.GetPool<RequestEmojiNotification>().Add(bin).cryEmoji = true;
    // The requests are only data until the game's systems have run.
    run.runtime.loop.RunFrame(1.0 / 60.0);

    const nlohmann::json bubbles = run.runtime.state.Take()["bubbles"];
    // Whole objects are compared, so an extra or missing field fails; exactly one match also rules
    // out a bubble listed twice. Other bubbles in the scene do no harm.
    const auto listed = [&](const nlohmann::json& bubble) {
        return std::ranges::count(bubbles, bubble) == 1;
    };
    EXPECT_TRUE(listed(nlohmann::json::parse(
        R"({"kind": "counter", "icon": "sprites/Icons/Cash", "text": "7", "owner": "Cash Pile"})")))
        << bubbles.dump();
    EXPECT_TRUE(listed(nlohmann::json::parse(
        R"({"kind": "emoji", "icon": "sprites/Icons/EmojiCry", "owner": "Trash Bin"})")))
        << bubbles.dump();

    // Only the counter request is withdrawn.
    world.GetPool<RequestCounterNotification>().Del(pile);
    run.runtime.loop.RunFrame(1.0 / 60.0);
    const nlohmann::json after = run.runtime.state.Take()["bubbles"];
    // Matched by owner alone, so a leftover bubble of whatever kind on the pile would be found.
    EXPECT_EQ(
        std::ranges::count_if(
            after, [](const nlohmann::json& bubble) { return bubble["owner"] == "Cash Pile"; }),
        0)
        << after.dump();
}

}  // namespace
}  // namespace Client
