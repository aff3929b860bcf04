// The level with every worker hired and the player standing still: the cashiers man both
// counters, which serve the visitors, the collector brings a lounger left on the sand back to
// the lounger counter and the cleaner takes the visitors' trash to the recycler, and both go
// back to rest.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Root/GameRun.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Client {
namespace {

class StaffRunTest : public GameRunTest {
protected:
    static void Seconds(GameRun& run, int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            run.runtime.loop.RunFrame(1.0 / 60.0);
        }
    }
    static nlohmann::json Counter(const nlohmann::json& state, const std::string& name) {
        for (const nlohmann::json& counter : state["counters"]) {
            if (counter["name"] == name) {
                return counter;
            }
        }
        ADD_FAILURE() << "no counter " << name;
        return {};
    }
    /// The trash lying in the level becomes trash visitors threw down for the cleaners.
    static void LeaveForTheCleaner() {
        engine::ecs::World& world =
            Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
        auto& thrown = world.GetPool<Thrown>();
        auto& forBots = world.GetPool<CanBePickedUpByBot>();
        for (const int trash : world.Filter<Client::Trash>().Inc<Spawned>().Exc<Thrown>().End()) {
            thrown.Add(trash);
            forBots.Add(trash);
        }
    }
};

TEST_F(StaffRunTest, TheCountersServeAndTheSandIsClearedWithoutThePlayer) {
    GameRun run(save);
    for (const char* purchase :
         {"Buildings/Bar", "Buildings/Sunbeds", "Buildings/BarZone", "\"Buildings/Buy Workers\"",
          "\"Buildings/Buy Workers Zone\"", "\"Workers/Bar Cashier\"",
          "\"Workers/Loungers Cashier\"", "\"Workers/Loungers Collector\"",
          "\"Workers/Loungers Cleaner\""}) {
        ASSERT_TRUE(run.runtime.console.Execute(std::string("Unlock ") + purchase).ok) << purchase;
    }
    Seconds(run, 60);
    nlohmann::json state = run.runtime.state.Take();
    ASSERT_EQ(state["staff"].size(), 4u);
    for (const char* name : {"Bar Counter", "Lounger Counter"}) {
        EXPECT_TRUE(Counter(state, name)["attended"]) << name << " has its cashier";
    }
    EXPECT_GT(Counter(state, "Lounger Counter")["cash"], 0) << "it served visitors";

    ASSERT_TRUE(run.runtime.console.Execute("Spawn Items/Lounger 1 -6 1").ok);
    ASSERT_TRUE(run.runtime.console.Execute("Spawn \"Trash/Trash 1\" 3 4 -2").ok);
    LeaveForTheCleaner();
    Seconds(run, 60);
    state = run.runtime.state.Take();
    // Nobody else picks loungers or trash off the sand; a lounger back in stock may have gone
    // to the next visitor in line already.
    EXPECT_FALSE(state["items"].contains("Items/Lounger")) << "the lounger is taken back";
    EXPECT_FALSE(state["items"].contains("Trash/Trash 1")) << "the trash is taken away";
    for (const nlohmann::json& worker : state["staff"]) {
        EXPECT_EQ(worker["items"], 0) << worker["role"] << " unloaded everything";
        if (worker["role"] == "collector" || worker["role"] == "cleaner") {
            EXPECT_NE(worker["state"], "on duty") << worker["role"] << " went back to rest";
        }
    }
}

}  // namespace
}  // namespace Client
