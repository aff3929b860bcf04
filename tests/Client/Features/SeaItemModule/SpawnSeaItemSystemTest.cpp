/*
 * Checks the life of an item sent ashore by a spawner: it appears after a pause, glides to a spot
 * near the landing point, and is thrown back when someone reaches it. The constructor sets up the
 * spawner with its landing and throw-back points, and the tests follow the item through the handle
 * the spawner keeps. Timing is counted in frames, so the counts depend on the durations set here.
 */
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Gannet/Generated/GNPrefabs.h"

namespace Client {
namespace {

class SpawnSeaItemSystemTest : public StackTestWorld {
protected:
    SpawnSeaItemSystemTest() {
        spawner = Object("Spawner", {0.0f, 0.0f, 20.0f});
        landing = &runtime.graph.CreateObject("Landing");
        landing->transform().SetPosition({0.0f, 0.0f, 8.0f});
        throwBack = &runtime.graph.CreateObject("Throw-Back");
        throwBack->transform().SetPosition({0.0f, 0.0f, 30.0f});
        SeaItemSpawner& settings = world->GetPool<SeaItemSpawner>().Add(spawner.entity);
        settings.seaItemPrefabs = {Gannet::Generated::GNPrefabs::Sea_Item__Sea_Item_1()};
        // Equal ends leave no randomness in the pause, so the tests can count frames against it.
        settings.spawnItemCooldownMinRange = 0.2f;
        settings.spawnItemCooldownMaxRange = 0.2f;
        settings.spawnMoveDuration = 2.0f;
        settings.spawnTargetPoint = &landing->transform();
        // Only the sizes of x and z matter: around the landing point at (0, 0, 8) they allow x
        // from -1 to 1 and z from 7.5 to 8.5, while the 5 is ignored and y stays 0.
        settings.spawnTargetOffset = {-1.0f, 5.0f, -0.5f};
        settings.throwBackPoint = &throwBack->transform();
    }
    /// The spawner's item out now, or -1.
    int ItemOut() {
        int item = -1;
        const engine::ecs::PackedEntity handle =
            Get<SeaItemSpawner>(spawner).spawnedSeaItemPackedEntity;
        return handle.Unpack(world, item) && world->GetPool<Spawned>().Has(item) ? item : -1;
    }
    glm::vec3 PositionOf(int item) {
        return world->GetPool<Gannet::TransformRef>().Get(item).instance->position();
    }

    Thing spawner;
    engine::GameObject* landing = nullptr;
    engine::GameObject* throwBack = nullptr;
};

// An item glides ashore to a spot near the landing point: the offset's sign and height do not
// count.
TEST_F(SpawnSeaItemSystemTest, AnItemLandsNearItsLandingPoint) {
    Frames(12);
    const int item = ItemOut();
    ASSERT_GE(item, 0);
    EXPECT_EQ(world->GetPool<ThrowAway>().Get(item).throwTargetTransform, &throwBack->transform());
    // Long enough for the glide of 2 s to end.
    Frames(110);
    const glm::vec3 at = PositionOf(item);
    EXPECT_LE(std::abs(at.x), 1.0f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_GE(at.z, 7.5f);
    EXPECT_LE(at.z, 8.5f);
    Frames(100);
    EXPECT_EQ(ItemOut(), item) << "one item at a time";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Reached while it still glides ashore, the item is thrown back at once, and the next comes a
// pause after it is gone.
TEST_F(SpawnSeaItemSystemTest, AnItemReachedWhileGlidingIsThrownBack) {
    Frames(12);
    const int item = ItemOut();
    ASSERT_GE(item, 0);
    Frames(20);
    // Qualified because the fixture's own Admit, which takes Things, hides the free function, and
    // the item is known here only by its entity.
    Client::Admit(world->GetPool<CanInteract>(), item, Object("Player").handle);
    Frame();
    EXPECT_TRUE(world->GetPool<WasThrown>().Has(item));
    int frames = 0;
    // The limit keeps the test from hanging if the item never leaves.
    while (ItemOut() == item && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 200) << "the item never went";
    EXPECT_GT(frames, 50) << "it flew for its throwMoveDuration";
    // 5 frames fall short of the 0.2 s pause, and the 12 after them carry past it.
    Frames(5);
    EXPECT_LT(ItemOut(), 0) << "the pause runs after the item is gone";
    Frames(12);
    EXPECT_GE(ItemOut(), 0);
}

}  // namespace
}  // namespace Client
