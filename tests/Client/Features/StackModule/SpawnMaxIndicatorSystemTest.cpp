/*
 * Checks the marker that floats over a stack at capacity, from its spawn out of the pool to its
 * return. The test fills a player stack to one below capacity, claims the last item, lets it land
 * and then takes it away, looking at the marker after each stage. The pool's idle count shows that
 * one marker was taken and that the same number is back at the end.
 */
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Client/Features/StackModule/Systems/SpawnMaxIndicatorSystem.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "StackTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class SpawnMaxIndicatorSystemTest : public StackTestWorld {
protected:
    int IdleMarkers() {
        // The idle count is not on the interface, so the service is cast to its concrete type; a
        // cast to a reference throws if another implementation is bound.
        auto& pools = dynamic_cast<Gannet::GNSplitPoolService&>(
            *Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>());
        return pools.IdleCount(Gannet::Generated::GNPrefabs::Others__Max_Indicator());
    }
};

// A player stack of capacity 4 (4.5 rounded): the marker comes in the frame the fourth item is
// accepted, hidden until it lands, then floats 2 above it facing the camera's way, and goes back
// to its pool in the frame the stack has room again.
TEST_F(SpawnMaxIndicatorSystemTest, TheMarkerShowsAtCapacityOverTheLandedTopAndGoesWithRoom) {
    const Thing camera = Object("Camera");
    // A tilted and turned camera, so that a marker left at its default rotation fails the facing
    // check.
    camera.object->transform().SetEulerAngles({50.0f, 20.0f, 0.0f});
    world->GetPool<CameraRef>().Add(camera.entity).instance =
        &camera.object->AddComponent<engine::Camera>();
    world->GetPool<CameraSettings>().Add(camera.entity);

    const Thing stack = Carrier(1, -1, true);
    world->GetPool<SpawnMaxIndicator>().Add(stack.entity);
    std::vector<Thing> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(Trash());
        Rest(held.back(), stack);
    }
    // Counted with three of four items held, before any marker is out, as the baseline for both
    // later counts.
    const int idle = IdleMarkers();
    EXPECT_EQ(Get<SpawnMaxIndicator>(stack).SpawnedMaxIndicatorPackedEntity,
              engine::ecs::PackedEntity{});

    held.push_back(Trash());
    // Claimed and not rested: the item counts towards capacity at once but still has to fly to the
    // stack.
    Claim(held.back(), stack);
    Frame();
    const engine::ecs::PackedEntity handle =
        Get<SpawnMaxIndicator>(stack).SpawnedMaxIndicatorPackedEntity;
    int marker = 0;
    ASSERT_TRUE(handle.Unpack(world, marker)) << "spawned with the fourth item";
    EXPECT_EQ(IdleMarkers(), idle - 1);
    const MaxIndicator& indicator = world->GetPool<MaxIndicator>().Get(marker);
    EXPECT_EQ(indicator.stackPackedEntity, stack.handle);
    ASSERT_NE(indicator.graphic, nullptr);
    EXPECT_FALSE(indicator.graphic->gameObject().activeSelf()) << "the top still flies";

    for (int frame = 0; frame < 20 && !Has<InStack>(held.back()); ++frame) {
        Frame();
    }
    // One more frame, so that the marker is updated with the item already at rest.
    Frame();
    ASSERT_TRUE(indicator.graphic->gameObject().activeSelf());
    const engine::Transform& markerTransform =
        *world->GetPool<Gannet::TransformRef>().Get(marker).instance;
    EXPECT_EQ(markerTransform.parent(), &stack.object->transform());
    EXPECT_NEAR(markerTransform.localPosition().y,
                held.back().object->transform().localPosition().y + 2.0f, 1e-5f);
    // For unit vectors a dot product above 0.9999 means less than about 0.8 degrees between them.
    EXPECT_GT(glm::dot(indicator.graphic->forward(), camera.object->transform().forward()),
              0.9999f);

    // Three of four are left, and a single frame has to be enough to clear the handle and return
    // the marker.
    Columns(stack)[0].pop_back();
    Frame();
    EXPECT_EQ(Get<SpawnMaxIndicator>(stack).SpawnedMaxIndicatorPackedEntity,
              engine::ecs::PackedEntity{});
    EXPECT_FALSE(world->GetPool<Spawned>().Has(marker));
    EXPECT_EQ(IdleMarkers(), idle);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
