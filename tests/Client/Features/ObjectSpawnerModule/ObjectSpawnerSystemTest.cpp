/*
 * Runs orders for pooled objects through the game loop and checks when objects appear, where they
 * are sent and when the order itself goes. Order puts an ObjectsSpawner on a new entity and
 * returns its handle, Lives tells whether that entity still exists, and SpawnedObjects lists what
 * has come out of the pools. The cases cover a normal order, a count of zero, a target that
 * vanishes and a template the pools lack.
 */
#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"
#include "Client/Features/ObjectSpawnerModule/Systems/ObjectSpawnerSystem.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Support/ExpectNear.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class ObjectSpawnerSystemTest : public StackTestWorld {
protected:
    /// Orders `count` bundles of cash, one every `delay` seconds, made at `kAt` and sent to
    /// `target`, as a payment does; the order's entity.
    engine::ecs::PackedEntity Order(int count, float delay, engine::ecs::PackedEntity target,
                                    const Gannet::GNPrefab& prefab = kCashBundle) {
        ObjectsSpawner order;
        order.objectPrefab = prefab;
        order.count = count;
        order.targetPosition = kAt;
        order.targetRotation = kTurned;
        order.pickupTargetEntity = target;
        order.delayBetweenSpawn = delay;
        const int entity = world->NewEntity();
        world->GetPool<ObjectsSpawner>().Add(entity) = order;
        return world->PackEntity(entity);
    }

    bool Lives(engine::ecs::PackedEntity handle) {
        // Unpacking fails once the entity is gone; the entity number it fills in is not needed.
        int entity = 0;
        return handle.Unpack(world, entity);
    }

    /// The live pooled objects; nothing else in this world is Spawned.
    std::vector<int> SpawnedObjects() {
        std::vector<int> objects;
        for (const int entity : spawned) {
            objects.push_back(entity);
        }
        return objects;
    }

    // Static because Order uses it as a default argument, which cannot name a non-static member.
    static inline const Gannet::GNPrefab& kCashBundle = Gannet::Generated::GNPrefabs::Items__Cash();
    // Position and rotation both differ from the defaults, so an object left at the origin or
    // unturned would fail the comparison.
    const glm::vec3 kAt{2.0f, 0.5f, -3.0f};
    const glm::quat kTurned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::ecs::Filter& spawned = world->Filter<Spawned>().Inc<Gannet::GameObjectRef>().End(16);
};

// 0.07 s counts down over four frames of 0.02 s; the next object comes in the frame after.
constexpr int kFramesPerObject = 5;
constexpr float kDelay = 0.07f;

TEST_F(ObjectSpawnerSystemTest, SpawnsAtOnceThenOncePerDelayAndGoesOneDelayAfterTheLast) {
    const Thing carrier = Carrier(2, -1);
    const engine::ecs::PackedEntity order = Order(3, kDelay, carrier.handle);
    // Objects come in frames 1, 6 and 11, and the order goes one more delay later, in frame 1 + 3
    // * 5 = 16.
    const int last = 1 + 3 * kFramesPerObject;
    for (int frame = 1; frame <= last; ++frame) {
        Frame();
        // Integer division gives 1 for frames 1 to 5, 2 for 6 to 10 and 3 from 11 on; min keeps
        // frame 16 from expecting a fourth.
        const int expected = std::min(3, 1 + (frame - 1) / kFramesPerObject);
        ASSERT_EQ(static_cast<int>(SpawnedObjects().size()), expected) << "frame " << frame;
        ASSERT_EQ(Lives(order), frame < last) << "frame " << frame;
    }
    for (const int object : SpawnedObjects()) {
        // Even the object from frame 1 must still hold its PickupAction now, after frame 16.
        const PickupAction& request = world->GetPool<PickupAction>().Get(object);
        EXPECT_EQ(request.PickupTargetPackedEntity, carrier.handle);
        EXPECT_FALSE(request.DestroyOnComplete);
        EXPECT_FALSE(request.AddToItem);
        EXPECT_EQ(request.ItemCount, 0);
    }
    EXPECT_TRUE(Has<StackUpdate>(carrier));
    Frames(10);
    // The sizes are added up because the test leaves open how the three objects spread over the
    // carrier's two columns.
    EXPECT_EQ(Columns(carrier)[0].size() + Columns(carrier)[1].size(), 3u) << "all landed";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ObjectSpawnerSystemTest, ACountOfZeroSpawnsNothingAndGoesInItsFirstRun) {
    const Thing carrier = Carrier(1, -1);
    const engine::ecs::PackedEntity order = Order(0, kDelay, carrier.handle);
    Frame();
    // With no object made there is no closing delay to wait out, so one frame is enough.
    EXPECT_FALSE(Lives(order));
    EXPECT_TRUE(SpawnedObjects().empty());
    EXPECT_FALSE(Has<StackUpdate>(carrier));
}

TEST_F(ObjectSpawnerSystemTest, WithItsTargetGoneEveryObjectIsStillSpawnedWhereItAppears) {
    const Thing carrier = Carrier(1, -1);
    const engine::ecs::PackedEntity order = Order(3, kDelay, carrier.handle);
    Frame();
    world->DelEntity(carrier.entity);
    // Together with the frame before the deletion this makes 16, the frame in which an order for
    // three ends.
    Frames(3 * kFramesPerObject);
    EXPECT_FALSE(Lives(order));
    const std::vector<int> objects = SpawnedObjects();
    ASSERT_EQ(objects.size(), 3u);
    int free = 0;
    for (const int object : objects) {
        if (world->GetPool<PickupAction>().Has(object)) {
            continue;  // the first, sent while the target lived
        }
        ++free;
        const engine::Transform& at = *world->GetPool<Gannet::TransformRef>().Get(object).instance;
        test_support::ExpectNear(at.position(), kAt);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(at.rotation(), kTurned)), 1.0f, 1e-4f);
    }
    // Three objects less the one already sent to the carrier.
    EXPECT_EQ(free, 2);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ObjectSpawnerSystemTest, ATemplateThePoolsLackIsAnErrorOfTheFrameAndTheOrderStillEnds) {
    const Thing carrier = Carrier(1, -1);
    const Gannet::GNPrefab nothing("00000000-0000-0000-0000-00000000dead", "Items/Nothing");
    const engine::ecs::PackedEntity order = Order(1, 0.0f, carrier.handle, nothing);
    Frame();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors.front(), testing::HasSubstr("Context Root"));
    Frame();
    EXPECT_FALSE(Lives(order));
    // Still one error after the second frame: the failed object counts as dealt with and is not
    // tried again.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(SpawnedObjects().empty());
}

}  // namespace
}  // namespace Client
