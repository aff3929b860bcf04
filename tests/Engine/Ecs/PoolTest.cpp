/*
 * Checks how pools attach components to entities, hand out references to them and recycle their
 * storage. Add returns a reset component whose address stays valid while the pool grows, and Del
 * gives the storage back for the next Add. Pools and world act together: deleting an entity's last
 * component deletes the entity as well. Add and Get throw on a missing entity, whereas Has and Del
 * accept it.
 */
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::ecs {
namespace {

using test::Contacts;
using test::Frozen;
using test::Position;
using testing::HasSubstr;

class EcsPool : public testing::Test {
protected:
    World world;
    Pool<Position>& positions = world.GetPool<Position>();
    Pool<Contacts>& contacts = world.GetPool<Contacts>();
    Pool<Frozen>& frozen = world.GetPool<Frozen>();
};

TEST_F(EcsPool, AddGivesAResetComponentThatGetReadsBackInPlace) {
    const int entity = world.NewEntity();
    Position& added = positions.Add(entity);
    EXPECT_EQ(added.x, 0.0f);
    EXPECT_EQ(added.y, 0.0f);
    added.x = 3.0f;

    EXPECT_TRUE(positions.Has(entity));
    // Get returns the stored object itself, so writes through either reference are seen through
    // the other.
    EXPECT_EQ(&positions.Get(entity), &added);
    positions.Get(entity).y = 4.0f;
    EXPECT_EQ(added.y, 4.0f);
    EXPECT_EQ(world.GetEntityComponentsCount(entity), 1);
}

TEST_F(EcsPool, AddingTwiceThrowsNamingTheType) {
    const int entity = world.NewEntity();
    positions.Add(entity);
    try {
        positions.Add(entity);
        // Reached only if nothing was thrown. The catch block is used instead of EXPECT_THROW
        // because the message has to be read.
        FAIL() << "second Add did not throw";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Position"));
    }
    EXPECT_EQ(world.GetEntityComponentsCount(entity), 1);
}

TEST_F(EcsPool, MisuseOfEntitiesThrowsAndChangesNothing) {
    const int dead = world.NewEntity();
    world.DelEntity(dead);
    // The three ids stand for a deleted entity, a negative id and one beyond those ever created.
    // Del is a silent no-op for them.
    for (int entity : {dead, -1, 99}) {
        EXPECT_THROW(positions.Add(entity), std::logic_error) << "entity " << entity;
        EXPECT_THROW(positions.Get(entity), std::logic_error) << "entity " << entity;
        EXPECT_FALSE(positions.Has(entity));
        positions.Del(entity);
    }
    const int alive = world.NewEntity();
    // The Frozen mark gives the entity a component, so the calls below meet a live entity that
    // merely lacks a Position.
    frozen.Add(alive);
    EXPECT_THROW(positions.Get(alive), std::logic_error);
    positions.Del(alive);
    EXPECT_TRUE(world.IsEntityAlive(alive));
}

TEST_F(EcsPool, RemovingTheLastComponentDeletesTheEntity) {
    const int entity = world.NewEntity();
    positions.Add(entity);
    frozen.Add(entity);
    const PackedEntity handle = world.PackEntity(entity);

    // The Frozen mark is still there, so the count drops from 2 to 1 and the entity lives on until
    // that goes too.
    positions.Del(entity);
    EXPECT_TRUE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetEntityComponentsCount(entity), 1);

    frozen.Del(entity);
    EXPECT_FALSE(world.IsEntityAlive(entity));
    int unpacked = 0;
    EXPECT_FALSE(handle.Unpack(&world, unpacked));
    EXPECT_EQ(world.NewEntity(), entity);
}

TEST_F(EcsPool, ResetRoutineRunsOnAddAndRemovalAndKeepsCapacity) {
    const int first = world.NewEntity();
    Contacts& component = contacts.Add(first);
    // The reset routine runs once per Add and once per Del, so the counter goes 1, 2, 3 over the
    // life of this one slot.
    EXPECT_EQ(component.resets, 1);
    component.others.assign(100, 5);

    contacts.Del(first);
    // The entity died with its only component, but the reference still points at storage the pool
    // owns, which was reset and not destroyed.
    EXPECT_EQ(component.resets, 2);
    EXPECT_TRUE(component.others.empty());

    // The freed storage is reused as it is: the container's capacity survives.
    Contacts& reused = contacts.Add(world.NewEntity());
    EXPECT_EQ(&reused, &component);
    EXPECT_EQ(reused.resets, 3);
    EXPECT_TRUE(reused.others.empty());
    EXPECT_GE(reused.others.capacity(), 100u);
}

TEST_F(EcsPool, PlainComponentIsValueResetInARecycledSlot) {
    const int first = world.NewEntity();
    positions.Add(first) = {1.0f, 2.0f};
    // The mark keeps the first entity alive, so the next one has another id and still gets the
    // recycled Position slot, with 1 and 2 cleared.
    frozen.Add(first);
    positions.Del(first);

    const Position& reused = positions.Add(world.NewEntity());
    EXPECT_EQ(reused.x, 0.0f);
    EXPECT_EQ(reused.y, 0.0f);
}

TEST_F(EcsPool, ReferencesSurviveGrowthOfThePool) {
    const int first = world.NewEntity();
    Position& kept = positions.Add(first);
    kept.x = 9.0f;
    // Moving components to a larger block during these 20000 additions would change the address of
    // the first one and leave kept dangling.
    for (int i = 0; i < 20000; ++i) {
        positions.Add(world.NewEntity()).x = static_cast<float>(i);
    }
    EXPECT_EQ(&positions.Get(first), &kept);
    EXPECT_EQ(kept.x, 9.0f);
}

TEST_F(EcsPool, TypeErasedDelBehavesLikeTheTypedOne) {
    const int entity = world.NewEntity();
    positions.Add(entity);
    // Through IPool the component type is unknown to the caller, yet Del must follow the same rule
    // that an entity without components dies.
    IPool* pool = world.GetPoolById(positions.GetId());
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->Has(entity));
    EXPECT_EQ(pool->GetTypeName(), positions.GetTypeName());
    EXPECT_THAT(std::string(pool->GetTypeName()), HasSubstr("Position"));

    pool->Del(entity);
    EXPECT_FALSE(world.IsEntityAlive(entity));
}

}  // namespace
}  // namespace engine::ecs
