/*
 * Tests the static map from scene objects to packed entity handles. The map outlives a single
 * test, so the fixture empties it both before and after each one. The tests cover the two lookups,
 * which differ in whether they ask the world if the entity still lives, and then replacement,
 * removal and clearing.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <gtest/gtest.h>

namespace Gannet {
namespace {

using engine::ecs::PackedEntity;

class GNEntityMappingServiceTest : public ::testing::Test {
protected:
    GNEntityMappingServiceTest() { GNEntityMappingService::Clean(); }
    ~GNEntityMappingServiceTest() override { GNEntityMappingService::Clean(); }

    engine::ComponentRegistry registry;
    // The members below take references to the ones above, so this order of declaration must be
    // kept.
    engine::Time time;
    engine::Random random{7};
    engine::Routines routines{time};
    engine::SceneGraph graph{{registry, time, random, routines}};
    engine::GameObject& object = graph.CreateObject("Object");
    engine::ecs::World world;
};

TEST_F(GNEntityMappingServiceTest, AnUnmappedObjectGivesZeroAndFalse) {
    // Starts at a value other than zero to show that a failed lookup overwrites its output.
    int entity = 5;
    EXPECT_FALSE(GNEntityMappingService::GetEntity(object, &world, entity));
    EXPECT_EQ(entity, 0);
    PackedEntity handle{3, 4};
    EXPECT_FALSE(GNEntityMappingService::GetEntityPacked(object, handle));
    EXPECT_EQ(handle, PackedEntity{});
}

TEST_F(GNEntityMappingServiceTest, GetEntityTestsLivenessAndGetEntityPackedDoesNot) {
    // Takes the first slot, so the mapped entity is not simply the first one in the world.
    world.NewEntity();
    const int id = world.NewEntity();
    GNEntityMappingService::AddMapping(object, world, id);

    int entity = 0;
    EXPECT_TRUE(GNEntityMappingService::GetEntity(object, &world, entity));
    EXPECT_EQ(entity, id);

    world.DelEntity(id);
    // A dead handle, and a missing world, both report false with the mapped id.
    for (const engine::ecs::World* in : {static_cast<const engine::ecs::World*>(&world),
                                         static_cast<const engine::ecs::World*>(nullptr)}) {
        // Reset on each pass, so the id checked below must come from this call and not from the
        // one before.
        entity = -1;
        EXPECT_FALSE(GNEntityMappingService::GetEntity(object, in, entity));
        EXPECT_EQ(entity, id);
    }
    PackedEntity handle;
    EXPECT_TRUE(GNEntityMappingService::GetEntityPacked(object, handle));
    EXPECT_EQ(handle.id, id);
    // The packed lookup succeeded without a world; the caller finds out that the entity is dead
    // only on unpacking.
    EXPECT_FALSE(handle.Unpack(&world, entity));
}

TEST_F(GNEntityMappingServiceTest, ALaterMappingReplacesAndRemovalForgets) {
    engine::GameObject& other = graph.CreateObject("Other");
    GNEntityMappingService::AddMapping(object, PackedEntity{1, 1});
    GNEntityMappingService::AddMapping(object, PackedEntity{2, 1});
    GNEntityMappingService::AddMapping(other, PackedEntity{3, 1});

    PackedEntity handle;
    ASSERT_TRUE(GNEntityMappingService::GetEntityPacked(object, handle));
    EXPECT_EQ(handle, (PackedEntity{2, 1}));

    GNEntityMappingService::RemoveMapping(object);
    // Removing a mapping that is already gone is allowed and changes nothing.
    GNEntityMappingService::RemoveMapping(object);
    EXPECT_FALSE(GNEntityMappingService::GetEntityPacked(object, handle));
    EXPECT_TRUE(GNEntityMappingService::GetEntityPacked(other, handle));

    GNEntityMappingService::Clean();
    EXPECT_FALSE(GNEntityMappingService::GetEntityPacked(other, handle));
}

}  // namespace
}  // namespace Gannet
