/*
 * Checks the ECS store through its public calls: entity ids and their generations, component
 * pools, world teardown and configured sizes. Most tests share a fixture that builds a new world
 * with two pools, then create entities, add components and delete them or the whole world. Several
 * keep a reference to a stored component across the removal, so they can look at what the pool
 * left in its storage. The configuration test builds its own worlds, because the sizes are fixed
 * at construction.
 */
#include "Engine/Ecs/World.h"
#include "TestComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace engine::ecs {
namespace {

using test::Contacts;
using test::Position;
using test::Velocity;

// GoogleTest builds a new fixture for each test, so ids and generations start afresh. The world is
// declared before the pool references because members initialise in declaration order and both
// references come from it.
class EcsWorld : public testing::Test {
protected:
    World world;
    Pool<Position>& positions = world.GetPool<Position>();
    Pool<Contacts>& contacts = world.GetPool<Contacts>();
};

TEST_F(EcsWorld, RecycledSlotGetsANewPositiveGeneration) {
    const int entity = world.NewEntity();
    positions.Add(entity);
    const int firstGen = world.GetEntityGen(entity);
    EXPECT_GT(firstGen, 0);

    world.DelEntity(entity);
    EXPECT_FALSE(world.IsEntityAlive(entity));
    // The sign of the generation carries the life state: above zero while the entity lives, below
    // zero once it is deleted.
    EXPECT_LT(world.GetEntityGen(entity), 0);

    EXPECT_EQ(world.NewEntity(), entity);
    EXPECT_GT(world.GetEntityGen(entity), 0);
    // The id alone can't tell the new entity from the old one, so the generation has to differ as
    // well.
    EXPECT_NE(world.GetEntityGen(entity), firstGen);
    EXPECT_EQ(world.GetUsedEntitiesCount(), 1);
}

TEST_F(EcsWorld, DelEntityResetsAndRemovesEveryComponent) {
    const int entity = world.NewEntity();
    positions.Add(entity) = {1.0f, 2.0f};
    contacts.Add(entity).others.push_back(7);
    EXPECT_EQ(world.GetEntityComponentsCount(entity), 2);

    // Taken before the deletion because the checks below read the removed component in place. They
    // hold only while the pool keeps that storage where it is.
    Contacts& stored = contacts.Get(entity);
    world.DelEntity(entity);

    EXPECT_FALSE(positions.Has(entity));
    EXPECT_FALSE(contacts.Has(entity));
    EXPECT_EQ(world.GetEntityComponentsCount(entity), 0);
    EXPECT_TRUE(stored.others.empty());
    EXPECT_EQ(stored.resets, 2);  // once on add, once on removal
}

TEST_F(EcsWorld, DeletingADeadEntityChangesNothing) {
    const int entity = world.NewEntity();
    world.DelEntity(entity);
    const int deadGen = world.GetEntityGen(entity);

    world.DelEntity(entity);

    EXPECT_EQ(world.GetEntityGen(entity), deadGen);
    EXPECT_EQ(world.NewEntity(), entity);
    EXPECT_NE(world.NewEntity(), entity);  // the id was queued for reuse only once
}

TEST_F(EcsWorld, IdsNeverHandedOutAreRejected) {
    world.NewEntity();
    const std::function<void(int)> operations[] = {
        [this](int id) { world.DelEntity(id); },
        [this](int id) { world.GetEntityGen(id); },
        [this](int id) { world.GetEntityComponentsCount(id); },
        [this](int id) { world.PackEntity(id); },
    };
    for (const auto& operation : operations) {
        for (int id : {-1, 1, 1000}) {
            EXPECT_THROW(operation(id), std::out_of_range) << "id " << id;
        }
    }
    // The liveness query answers false for the same kind of id that makes the other calls throw.
    EXPECT_FALSE(world.IsEntityAlive(-1));
    EXPECT_FALSE(world.IsEntityAlive(1));
}

TEST_F(EcsWorld, OnePoolPerTypePerWorld) {
    EXPECT_EQ(&world.GetPool<Position>(), &positions);
    // The two pools are unrelated template types, so their addresses compare only through the
    // common base.
    EXPECT_NE(static_cast<IPool*>(&positions), static_cast<IPool*>(&contacts));
    EXPECT_EQ(world.GetPoolById(positions.GetId()), &positions);
    EXPECT_EQ(&positions.GetWorld(), &world);

    World other;
    Pool<Position>& otherPositions = other.GetPool<Position>();
    EXPECT_NE(&otherPositions, &positions);
    // A pool id follows the component type across worlds, while the pool itself belongs to one
    // world. That is why the next check finds no Contacts pool in the second world, though the id
    // is valid in the first.
    EXPECT_EQ(otherPositions.GetId(), positions.GetId());
    EXPECT_EQ(other.GetPoolById(contacts.GetId()), nullptr);
    EXPECT_EQ(world.GetPoolById(-1), nullptr);
    EXPECT_EQ(world.GetPoolById(1 << 20), nullptr);
}

TEST_F(EcsWorld, DestroyDeletesEverythingAndRefusesNewWork) {
    Filter& filter = world.Filter<Position>().End();
    const int entity = world.NewEntity();
    positions.Add(entity);
    Contacts& stored = contacts.Add(world.NewEntity());
    stored.others.push_back(1);

    world.Destroy();

    EXPECT_FALSE(world.IsAlive());
    EXPECT_FALSE(world.IsEntityAlive(entity));
    EXPECT_EQ(filter.GetEntitiesCount(), 0);
    EXPECT_TRUE(stored.others.empty());
    EXPECT_THROW(world.NewEntity(), std::logic_error);
    EXPECT_THROW(world.GetPool<Position>(), std::logic_error);
    EXPECT_THROW(world.GetPool<Velocity>(), std::logic_error);
    EXPECT_THROW(positions.Add(entity), std::logic_error);
    EXPECT_THROW(world.Filter<Position>().End(), std::logic_error);
    // A repeated Destroy must neither throw nor bring the world back.
    world.Destroy();
    EXPECT_FALSE(world.IsAlive());
}

TEST(EcsWorldConfig, NegativeSizesAreRejected) {
    EXPECT_THROW(World(WorldConfig{.entities = -1}), std::invalid_argument);
    EXPECT_THROW(World(WorldConfig{.poolComponents = -1}), std::invalid_argument);
    // Zero is the lowest accepted size, and storage that starts there must still grow to take an
    // entity, a pool and a filter.
    World small(WorldConfig{
        .entities = 0, .recycledEntities = 0, .pools = 0, .filters = 0, .poolComponents = 0});
    small.GetPool<Position>().Add(small.NewEntity());
    EXPECT_EQ(small.Filter<Position>().End().GetEntitiesCount(), 1);
}

}  // namespace
}  // namespace engine::ecs
