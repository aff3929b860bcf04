/*
 * Tests the service that keeps ECS worlds by guid, with a default world that is always there.
 * Tests compare worlds by address, since identity is what matters. Created worlds can be looked up
 * and destroyed, and a lookup that finds nothing falls back to the default world.
 */
#include "Gannet/Core/GNConstants.h"
#include "Gannet/ECS/GNWorldsService.h"

#include <gtest/gtest.h>

namespace Gannet {
namespace {

TEST(GNWorldsService, StartsWithADefaultWorldUnderTheEmptyGuid) {
    GNWorldsService service;
    EXPECT_TRUE(service.Default().IsAlive());
    EXPECT_EQ(&service.GetWorld(GNConstants::EmptyGUID), &service.Default());
    EXPECT_TRUE(service.IsStarted(GNConstants::EmptyGUID));
}

TEST(GNWorldsService, GivesTheDefaultWorldForAGuidWithNoWorld) {
    GNWorldsService service;
    // An unknown guid is no error, so a caller cannot tell from the result that its world is
    // missing.
    EXPECT_EQ(&service.GetWorld(GNGuid::NewGuid()), &service.Default());
}

TEST(GNWorldsService, CreatesAWorldUnderAFreshGuidWithItsStartedFlag) {
    GNWorldsService service;
    GNGuid first;
    GNGuid second;
    // The guid is an output: the service fills it in, and it is the key for later calls.
    engine::ecs::World& a = service.CreateWorld(first, false);
    engine::ecs::World& b = service.CreateWorld(second, true);

    EXPECT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(&service.GetWorld(first), &a);
    EXPECT_EQ(&service.GetWorld(second), &b);
    EXPECT_NE(&a, &service.Default());
    EXPECT_FALSE(service.IsStarted(first));
    EXPECT_TRUE(service.IsStarted(second));
}

TEST(GNWorldsService, DestroysAndForgetsAWorld) {
    GNWorldsService service;
    GNGuid guid;
    engine::ecs::World& world = service.CreateWorld(guid, true);
    world.NewEntity();
    service.DestroyWorld(guid);

    // The destroyed world stays readable for whoever still points at it.
    EXPECT_FALSE(world.IsAlive());
    EXPECT_EQ(&service.GetWorld(guid), &service.Default());
    // Only the world lookup falls back. The flag reads false here, though the default world's own
    // flag is true.
    EXPECT_FALSE(service.IsStarted(guid));
}

TEST(GNWorldsService, DestroyingTheEmptyOrAnUnknownGuidDoesNothing) {
    GNWorldsService service;
    engine::ecs::World& defaultWorld = service.Default();
    // The empty guid names the default world, which cannot be destroyed this way;
    // ResetDefaultWorld replaces it.
    service.DestroyWorld(GNConstants::EmptyGUID);
    service.DestroyWorld(GNGuid::NewGuid());
    EXPECT_TRUE(defaultWorld.IsAlive());
    EXPECT_EQ(&service.Default(), &defaultWorld);
}

TEST(GNWorldsService, ResetMakesAFreshDefaultAndDestroysTheOldOne) {
    GNWorldsService service;
    engine::ecs::World& old = service.Default();
    old.NewEntity();
    service.ResetDefaultWorld();

    EXPECT_FALSE(old.IsAlive());
    // The comparison means something because the old world still occupies its memory; a freed
    // address could be used again.
    EXPECT_NE(&service.Default(), &old);
    EXPECT_TRUE(service.Default().IsAlive());
    EXPECT_EQ(service.Default().GetUsedEntitiesCount(), 0);
    EXPECT_EQ(&service.GetWorld(GNConstants::EmptyGUID), &service.Default());
}

}  // namespace
}  // namespace Gannet
