// Every place of the level a visitor or worker walks to lies on the navigation mesh with every
// building standing: a place inside a carve (or within an agent's radius of one) is never
// reached, and a queue whose first place is one holds its whole line.

#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/GivingZone.h"
#include "Client/Features/IssueZoneModule/Systems/QueueUpdateSystem.h"
#include "Client/Features/LoungersModule/Components/LoungerPoint.h"
#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Root/GameRun.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Ecs/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"
#include "Gannet/Generated/GNTags.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Client {
namespace {

class LevelPlacesTest : public GameRunTest {
protected:
    struct Place {
        std::string name;
        glm::vec3 position{0.0f};
    };

    static engine::ecs::World& World() {
        return Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
    }
    static std::string NameOf(int entity) {
        auto& objects = World().GetPool<Gannet::GameObjectRef>();
        return objects.Has(entity) && objects.Get(entity).instance
                   ? objects.Get(entity).instance->name()
                   : "entity " + std::to_string(entity);
    }
    /// Where each entity with T stands.
    template <class T>
    static void PlacesOf(std::vector<Place>& places) {
        engine::ecs::World& world = World();
        auto& transforms = world.GetPool<Gannet::TransformRef>();
        for (const int entity : world.Filter<T>().template Inc<Gannet::TransformRef>().End()) {
            places.push_back({NameOf(entity), transforms.Get(entity).instance->position()});
        }
    }
    /// Every place of every queue, as QueueUpdateSystem lays them out.
    static void QueuePlaces(std::vector<Place>& places) {
        engine::ecs::World& world = World();
        auto& lines = world.GetPool<GettingZone>();
        for (const int queue : world.Filter<GettingZone>().End()) {
            const GettingZone& line = lines.Get(queue);
            ASSERT_NE(line.firstQueuePoint, nullptr) << NameOf(queue);
            for (int place = 0; place < line.maxQueueCount; ++place) {
                places.push_back({NameOf(queue) + " place " + std::to_string(place + 1),
                                  line.firstQueuePoint->position() -
                                      line.firstQueuePoint->forward() *
                                          (static_cast<float>(place) * QueueUpdateSystem::Offset)});
            }
        }
    }
};

TEST_F(LevelPlacesTest, EveryPlaceWalkedToLiesOnTheMeshWithEveryBuildingStanding) {
    GameRun run(save);
    for (const char* purchase :
         {"Buildings/Bar", "Buildings/BarZone", "Buildings/Boat", "\"Buildings/Buy Workers\"",
          "\"Buildings/Buy Workers Zone\"", "Buildings/Sunbeds", "Buildings/SunbedsZone",
          "\"Buildings/Upgrade Player\"", "\"Buildings/Upgrade Player Zone\"",
          "\"Workers/Bar Cashier\"", "\"Workers/Loungers Cashier\"",
          "\"Workers/Loungers Collector\"", "\"Workers/Loungers Cleaner\""}) {
        ASSERT_TRUE(run.runtime.console.Execute(std::string("Unlock ") + purchase).ok) << purchase;
    }
    // The buildings grow into place and carve the mesh once they stand.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
    }
    std::vector<Place> places;
    QueuePlaces(places);
    PlacesOf<GivingZone>(places);
    PlacesOf<LoungerPoint>(places);
    PlacesOf<WorkerPoint>(places);
    PlacesOf<LoungersCollectorRelaxPoint>(places);
    PlacesOf<LoungersCleanerRelaxPoint>(places);
    PlacesOf<CastlePoint>(places);
    PlacesOf<SpawnPoint>(places);
    PlacesOf<ExitPoint>(places);
    ASSERT_GT(places.size(), 40u);

    const engine::NavMesh& mesh = run.runtime.navigation;
    ASSERT_TRUE(mesh.built());
    // Within a voxel of the mesh's edge.
    constexpr float kTolerance = 0.1f;
    for (const Place& place : places) {
        glm::vec3 onMesh{0.0f};
        ASSERT_TRUE(mesh.SamplePosition(place.position, 1.0f, onMesh)) << place.name;
        const float off = glm::distance(glm::vec2(onMesh.x, onMesh.z),
                                        glm::vec2(place.position.x, place.position.z));
        EXPECT_LE(off, kTolerance) << place.name << " at (" << place.position.x << ", "
                                   << place.position.z << ") is " << off << " m off the mesh";
    }
}

// The rake flattens a hill as it starts touching it, and only while its player stands on the
// sand: a hill it reaches from off the sand is touched and never flattened. So on the three
// sides a player walks in from (all but the sea's), every hill lies inside the sand's zone by
// more than the widest rake reaches beyond its player's edge.
TEST_F(LevelPlacesTest, TheWidestRakeReachesEveryHillOnlyFromTheSand) {
    GameRun run(save);
    ASSERT_TRUE(
        run.runtime.console.Execute("SetParameterLevel PlayerParameters/CleanToolWidth 3").ok);
    run.runtime.loop.RunFrame(1.0 / 60.0);
    const engine::GameObject* player = run.runtime.graph.Find("Player");
    const engine::GameObject* sand = run.runtime.graph.Find("Beach Area");
    ASSERT_TRUE(player && sand);
    const engine::Transform* tool = player->transform().Find("Cleaning Tool/Tool Body");
    ASSERT_NE(tool, nullptr);
    // Its box lies ahead of the player, as wide as the tool width upgrade makes it.
    const float depth =
        tool->gameObject().GetComponent<Gannet::GNBoxTriggerCastEventsProvider>()->Bounds().size.z;
    const float width =
        Gannet::GNContextRoot::Container()
            ->Resolve<PlayerParametersService>()
            ->GetCurrentUpgradeValue(Gannet::Generated::GNTags::PlayerParameters__CleanToolWidth());
    const float beyond = glm::distance(glm::vec2(tool->position().x, tool->position().z),
                                       glm::vec2(player->transform().position().x,
                                                 player->transform().position().z)) -
                         player->GetComponent<engine::CharacterController>()->radius();
    const auto* zone = sand->GetComponent<engine::BoxCollider>();
    const glm::vec3 zoneMin = sand->transform().position() + zone->center() - zone->size() * 0.5f;
    const glm::vec3 zoneMax = sand->transform().position() + zone->center() + zone->size() * 0.5f;

    engine::ecs::World& world = World();
    auto& transforms = world.GetPool<Gannet::TransformRef>();
    int hills = 0;
    for (const int hill : world.Filter<Hill>().Inc<Gannet::TransformRef>().End()) {
        const engine::Transform& at = *transforms.Get(hill).instance;
        // The hill's box, a unit cube turned and scaled with it, seen from above.
        glm::vec3 low{1e9f};
        glm::vec3 high{-1e9f};
        for (const float x : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                for (const float y : {-0.5f, 0.5f}) {
                    const glm::vec3 corner = at.localToWorldMatrix() * glm::vec4(x, y, z, 1.0f);
                    low = glm::min(low, corner);
                    high = glm::max(high, corner);
                }
            }
        }
        const std::string name = NameOf(hill);
        EXPECT_GE(low.z - zoneMin.z, beyond + depth / 2.0f) << name << ", from the promenade";
        EXPECT_GE(low.x - zoneMin.x, beyond + width / 2.0f) << name << ", from the left";
        EXPECT_GE(zoneMax.x - high.x, beyond + width / 2.0f) << name << ", from the right";
        ++hills;
    }
    EXPECT_EQ(hills, 9);
}

}  // namespace
}  // namespace Client
