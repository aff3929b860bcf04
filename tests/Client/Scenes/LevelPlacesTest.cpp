// Every place of the level a visitor or worker walks to lies on the navigation mesh with every
// building standing: a place inside a carve (or within an agent's radius of one) is never
// reached, and a queue whose first place is one holds its whole line.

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
#include "Engine/Ecs/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/IGNWorldsService.h"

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

}  // namespace
}  // namespace Client
