#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Footprints.h"
#include "Client/ECS/Systems/FootprintsSystem.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PlaneCollider.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "PlayerTestWorld.h"

#include <string>
#include <vector>

namespace Client {
namespace {

using Gannet::Generated::GNPrefabs;

struct Print {
    std::string name;
    glm::vec3 position;
    glm::quat rotation;
    int entity;
};

// Hands out a new mapped object for each of the two prints and remembers what it handed out.
class PrintPools final : public Gannet::IGNPoolsService {
    GN_TYPE(PrintPools, Gannet::IGNPoolsService)
public:
    PrintPools(engine::SceneGraph& graph, engine::ecs::World& world)
        : graph_(graph), world_(world) {}

    bool IsInitialized() const override { return true; }
    bool Spawn(const Gannet::GNPrefab& prefab, const Gannet::GNPrefabSpawnSettings& settings,
               engine::GameObject*& instance) override {
        // Cleared first, so a refused prefab leaves the caller with null and not with an old
        // pointer.
        instance = nullptr;
        if (prefab != GNPrefabs::Others__Left_Footprint() &&
            prefab != GNPrefabs::Others__Right_Footprint()) {
            return false;
        }
        instance = &graph_.CreateObject(prefab.Name());
        // Both optional settings are read without a check, so the caller has to supply position
        // and rotation.
        instance->transform().SetPositionAndRotation(*settings.Position, *settings.Rotation);
        const int entity = world_.NewEntity();
        // Mapped before returning, so the caller can find the print's entity at once; the test
        // later expects Spawned on it.
        Gannet::GNEntityMappingService::AddMapping(*instance, world_, entity);
        prints.push_back({prefab.Name(), *settings.Position, *settings.Rotation, entity});
        return true;
    }
    bool Despawn(engine::GameObject* /*instance*/) override { return false; }

    std::vector<Print> prints;

private:
    engine::SceneGraph& graph_;
    engine::ecs::World& world_;
};

// A walker a metre above flat ground, with a small box of its own under it that the ray also
// meets, laying a print every metre.
class FootprintsSystemTest : public PlayerTestWorld {
protected:
    FootprintsSystemTest() {
        Gannet::GNEntityMappingService::Clean();
        auto owned = std::make_unique<PrintPools>(runtime.graph, *world);
        // Taken before the move, which hands the ownership to the container.
        pools = owned.get();
        container->Bind<Gannet::IGNPoolsService>(std::move(owned));
        runtime.graph.CreateObject("Ground").AddComponent<engine::PlaneCollider>();

        engine::GameObject* object = nullptr;
        walker = Entity("Walker", {0, 1, 0}, &object);
        auto& box = object->AddComponent<engine::BoxCollider>();
        // With the walker at height 1, the box spans heights 0.4 to 0.6, between the walker and
        // the ground at 0, so a ray going down meets it first.
        box.SetCenter({0, -0.5f, 0});
        box.SetSize(glm::vec3(0.2f));
        world->GetPool<ColliderRef>().Add(walker).instance = &box;
        Footprints& footprints = world->GetPool<Footprints>().Add(walker);
        footprints.leftFootprint = GNPrefabs::Others__Left_Footprint();
        footprints.rightFootprint = GNPrefabs::Others__Right_Footprint();
        footprints.distance = 1.0f;
        // The ray's reach: enough for the ground from height 1, but not from height 5.
        footprints.height = 2.0f;
        // Matches the starting point, so the first stride is measured from there.
        footprints.prevPosition = {0, 1, 0};
        Use<FootprintsSystem>();
    }
    ~FootprintsSystemTest() override { Gannet::GNEntityMappingService::Clean(); }

    void WalkTo(const glm::vec3& position) {
        TransformOf(walker).SetPosition(position);
        Frame(0.02f);
    }
    Footprints& State() { return world->GetPool<Footprints>().Get(walker); }

    PrintPools* pools = nullptr;
    int walker = -1;
};

TEST_F(FootprintsSystemTest, LaysLeftAndRightPrintsOnTheGroundEveryStride) {
    const glm::quat heading = engine::QuatFromEulerDegrees({0, 90, 0});
    TransformOf(walker).SetRotation(heading);
    WalkTo({0, 1, 0});
    WalkTo({0.5f, 1, 0});
    EXPECT_TRUE(pools->prints.empty()) << "less than a stride";

    // Exactly one metre already counts as a stride. The next move covers 1.5 metres and still lays
    // a single print, because the stride then restarts at the walker's position.
    WalkTo({1, 1, 0});
    WalkTo({2.5f, 1, 0});
    ASSERT_EQ(pools->prints.size(), 2u) << "one print per ground hit: its own box is skipped";
    EXPECT_EQ(pools->prints[0].name, "Others/Left Footprint");
    EXPECT_EQ(pools->prints[1].name, "Others/Right Footprint");
    EXPECT_NEAR(glm::distance(pools->prints[0].position, glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(pools->prints[1].position, glm::vec3(2.5f, 0, 0)), 0.0f, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(pools->prints[1].rotation, heading), 1.0f, 1e-5f) << "the walker's";
    for (const Print& print : pools->prints) {
        EXPECT_TRUE(world->GetPool<Spawned>().Has(print.entity));
    }
    // One left and one right print bring the step back to where it began.
    EXPECT_EQ(State().prevStep, 0);
    EXPECT_EQ(State().prevPosition, glm::vec3(2.5f, 1, 0));
}

TEST_F(FootprintsSystemTest, NoGroundWithinReachLaysNothing) {
    // The move is far longer than a stride, so only the missing ground can hold the print back.
    WalkTo({3, 5, 0});  // the ray meets only the walker's own box
    EXPECT_TRUE(pools->prints.empty());
    // A miss leaves the state alone, so the stride is still due on a later frame.
    EXPECT_EQ(State().prevPosition, glm::vec3(0, 1, 0));
    EXPECT_EQ(State().prevStep, 0);
}

}  // namespace
}  // namespace Client
