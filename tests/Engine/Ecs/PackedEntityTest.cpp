/*
 * Checks handles that pair an entity id with a generation, so that a stored handle can be told
 * from a later entity that reuses the id. PackEntity makes a handle from a live entity, and Unpack
 * gives the id back only while that same entity lives in the given world. Otherwise it returns
 * false and sets the output to -1.
 */
#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "TestComponents.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

namespace engine::ecs {
namespace {

using test::Position;

class EcsPackedEntity : public testing::Test {
protected:
    // The component keeps the entity from being empty. The body runs after both members are
    // initialized, and world comes first because entity is created from it.
    EcsPackedEntity() { world.GetPool<Position>().Add(entity); }

    World world;
    int entity = world.NewEntity();
};

TEST_F(EcsPackedEntity, LiveHandleUnpacksToItsEntity) {
    const PackedEntity handle = world.PackEntity(entity);
    int unpacked = -1;
    EXPECT_TRUE(handle.Unpack(&world, unpacked));
    EXPECT_EQ(unpacked, entity);
}

TEST_F(EcsPackedEntity, HandlesThatAreNotAliveFailToUnpack) {
    const PackedEntity live = world.PackEntity(entity);
    World other;
    // Each row spoils one part of a valid lookup: the world, the id or the generation.
    // GetUsedEntitiesCount() serves as the first id past the used slots.
    const struct {
        const char* what;
        PackedEntity handle;
        const World* world;
    } cases[] = {
        {"default handle", PackedEntity{}, &world},
        {"no world", live, nullptr},
        {"world without that slot", live, &other},
        {"negative id", {-1, live.gen}, &world},
        {"id past the used slots", {world.GetUsedEntitiesCount(), 1}, &world},
        {"zero generation", {entity, 0}, &world},
        {"negative generation", {entity, -live.gen}, &world},
        {"other generation", {entity, live.gen + 1}, &world},
    };
    for (const auto& testCase : cases) {
        // Starting from 0 proves that the -1 below was written by Unpack.
        int unpacked = 0;
        EXPECT_FALSE(testCase.handle.Unpack(testCase.world, unpacked)) << testCase.what;
        EXPECT_EQ(unpacked, -1) << testCase.what;
    }
}

TEST_F(EcsPackedEntity, HandleDiesWithItsEntityAndStaysDeadAfterReuse) {
    const PackedEntity old = world.PackEntity(entity);
    world.DelEntity(entity);
    int unpacked = 0;
    EXPECT_FALSE(old.Unpack(&world, unpacked));

    // The rest only means something if the id really is reused, hence an assertion that stops the
    // test.
    ASSERT_EQ(world.NewEntity(), entity);
    EXPECT_FALSE(old.Unpack(&world, unpacked));
    EXPECT_TRUE(world.PackEntity(entity).Unpack(&world, unpacked));
    EXPECT_NE(world.PackEntity(entity), old);
}

TEST_F(EcsPackedEntity, DestroyedWorldKillsEveryHandle) {
    const PackedEntity handle = world.PackEntity(entity);
    world.Destroy();
    int unpacked = 0;
    // The World object still exists after Destroy, so the pointer is valid and the refusal comes
    // from the world's state.
    EXPECT_FALSE(handle.Unpack(&world, unpacked));
}

TEST_F(EcsPackedEntity, HandlesWorkAsSetAndMapKeys) {
    const PackedEntity first = world.PackEntity(entity);
    world.DelEntity(entity);
    const PackedEntity reused = world.PackEntity(world.NewEntity());

    // Both handles share an id and differ in generation, so three insertions leave two keys.
    std::unordered_set<PackedEntity> handles{first, reused, first};
    EXPECT_EQ(handles.size(), 2u);
    std::unordered_map<PackedEntity, int> counts;
    ++counts[reused];
    // A handle built anew from the same id and generation is the same key, so both increments meet
    // in one entry.
    ++counts[PackedEntity{reused.id, reused.gen}];
    EXPECT_EQ(counts[reused], 2);
    EXPECT_EQ(counts.count(first), 0u);
}

}  // namespace
}  // namespace engine::ecs
