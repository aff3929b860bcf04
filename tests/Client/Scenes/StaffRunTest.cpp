// The level with every worker hired and the player standing still: the cashiers man both
// counters, which serve the visitors, the collector brings a lounger left on the sand back to
// the lounger counter and the cleaner takes the visitors' trash to the recycler.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Root/GameRun.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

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
    static engine::ecs::World& World() {
        return Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
    }
    /// The trash lying within 2 m of `around` becomes trash visitors threw down for the cleaners;
    /// its handles.
    static std::vector<engine::ecs::PackedEntity> LeaveForTheCleaner(const glm::vec3& around) {
        engine::ecs::World& world = World();
        auto& transforms = world.GetPool<Gannet::TransformRef>();
        auto& thrown = world.GetPool<Thrown>();
        auto& forBots = world.GetPool<CanBePickedUpByBot>();
        std::vector<engine::ecs::PackedEntity> left;
        for (const int trash : world.Filter<Client::Trash>().Inc<Spawned>().Exc<Thrown>().End()) {
            if (glm::distance(transforms.Get(trash).instance->position(), around) < 2.0f) {
                thrown.Add(trash);
                forBots.Add(trash);
                left.push_back(world.PackEntity(trash));
            }
        }
        return left;
    }
    /// Brought to the recycler: on its input pad, or on its way into the machine. (Once through,
    /// a piece goes back to its pool, and may come out again as a visitor's litter.)
    static bool AtTheRecycler(GameRun& run, const engine::ecs::PackedEntity& item) {
        engine::ecs::World& world = World();
        int entity = 0;
        if (!item.Unpack(&world, entity)) {
            return false;
        }
        auto& claims = world.GetPool<PickupAction>();
        for (const char* name : {"Recycler Input", "Recycler"}) {
            int owner = 0;
            const engine::GameObject* object = run.runtime.graph.Find(name);
            if (!object || !Gannet::GNEntityMappingService::GetEntity(*object, &world, owner)) {
                ADD_FAILURE() << "no " << name;
                return false;
            }
            if (claims.Has(entity) &&
                claims.Get(entity).PickupTargetPackedEntity == world.PackEntity(owner)) {
                return true;
            }
        }
        return false;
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
    const std::vector<engine::ecs::PackedEntity> trash = LeaveForTheCleaner({4.0f, 0.0f, -2.0f});
    ASSERT_EQ(trash.size(), 3u);
    std::vector<bool> recycled(trash.size(), false);
    for (int frame = 0; frame < 120 * 60; ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
        for (std::size_t i = 0; i < trash.size(); ++i) {
            recycled[i] = recycled[i] || AtTheRecycler(run, trash[i]);
        }
    }
    state = run.runtime.state.Take();
    // Nobody else picks loungers off the sand; a lounger back in stock may have gone to the next
    // visitor in line already.
    EXPECT_FALSE(state["items"].contains("Items/Lounger")) << "the lounger is taken back";
    EXPECT_EQ(std::ranges::count(recycled, true), 3)
        << "the cleaner took the trash to the recycler";
}

}  // namespace
}  // namespace Client
