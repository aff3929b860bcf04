// The level with every worker hired and the player standing still: the cashiers man both
// counters, which serve the visitors, the collector brings a lounger left on the sand back to
// the lounger counter's stock and the cleaner takes the visitors' trash away (to the recycler, or
// to a bin while the recycler is full).

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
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
    /// Taken by the stack of `owner`, or on its way into it. (Once there, an item may go on: a
    /// piece of trash through the recycler back to its pool, a lounger to the next visitor.)
    static bool ClaimedBy(const engine::ecs::PackedEntity& item, const engine::GameObject& owner) {
        engine::ecs::World& world = World();
        int entity = 0;
        int stack = 0;
        if (!item.Unpack(&world, entity) ||
            !Gannet::GNEntityMappingService::GetEntity(owner, &world, stack)) {
            return false;
        }
        auto& claims = world.GetPool<PickupAction>();
        return claims.Has(entity) &&
               claims.Get(entity).PickupTargetPackedEntity == world.PackEntity(stack);
    }
    /// Taken away: brought to the recycler (on its input pad, or on its way into the machine) or
    /// into a bin.
    static bool TakenAway(GameRun& run, const engine::ecs::PackedEntity& item) {
        for (const char* name : {"Recycler Input", "Recycler", "Trash Bin", "Beach Bin"}) {
            const engine::GameObject* object = run.runtime.graph.Find(name);
            if (!object) {
                ADD_FAILURE() << "no " << name;
                return false;
            }
            if (ClaimedBy(item, *object)) {
                return true;
            }
        }
        return false;
    }
    /// The lounger lying within 1 m of `around`.
    static engine::ecs::PackedEntity LoungerAt(const glm::vec3& around) {
        engine::ecs::World& world = World();
        auto& transforms = world.GetPool<Gannet::TransformRef>();
        for (const int lounger : world.Filter<Lounger>().Inc<Spawned>().End()) {
            if (glm::distance(transforms.Get(lounger).instance->position(), around) < 1.0f) {
                return world.PackEntity(lounger);
            }
        }
        ADD_FAILURE() << "no lounger lies there";
        return {};
    }
    /// The lounger counter's stock.
    static const engine::GameObject& LoungerStock() {
        engine::ecs::World& world = World();
        auto& zones = world.GetPool<IssueZone>();
        const int counter = *world.Filter<IssueZone>().Inc<LoungersIssueZone>().End().begin();
        return *zones.Get(counter).productStack;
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
    for (const char* name : {"Bar Counter", "Lounger Counter"}) {
        EXPECT_GT(Counter(state, name)["cash"], 0) << name << " served visitors";
    }

    ASSERT_TRUE(run.runtime.console.Execute("Spawn Items/Lounger 1 -6 1").ok);
    ASSERT_TRUE(run.runtime.console.Execute("Spawn \"Trash/Trash 1\" 3 4 -2").ok);
    const engine::ecs::PackedEntity lounger = LoungerAt({-6.0f, 0.0f, 1.0f});
    const std::vector<engine::ecs::PackedEntity> trash = LeaveForTheCleaner({4.0f, 0.0f, -2.0f});
    ASSERT_EQ(trash.size(), 3u);
    bool stocked = false;
    std::vector<bool> takenAway(trash.size(), false);
    const engine::GameObject& stock = LoungerStock();
    for (int frame = 0; frame < 90 * 60 && !(stocked && std::ranges::count(takenAway, false) == 0);
         ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
        stocked = stocked || ClaimedBy(lounger, stock);
        for (std::size_t i = 0; i < trash.size(); ++i) {
            takenAway[i] = takenAway[i] || TakenAway(run, trash[i]);
        }
    }
    // Nobody else takes loungers into the counter's stock.
    EXPECT_TRUE(stocked) << "the collector took the lounger back";
    EXPECT_EQ(std::ranges::count(takenAway, true), 3) << "the cleaner took the trash away";
}

}  // namespace
}  // namespace Client
