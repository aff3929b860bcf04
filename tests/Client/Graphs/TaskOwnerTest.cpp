/*
 * Checks that a TaskOwner gives out its object's entity while that entity lives, throws with the
 * object's name once it is dead, and refuses an object that has no GNEntity.
 */
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Client/Graphs/TaskOwner.h"
#include "Gannet/ECS/GNEntity.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Client {

namespace {

class TaskOwnerTest : public StackTestWorld {};

TEST_F(TaskOwnerTest, ATaskWhoseOwnerDiedSaysWhoHasBeenDestroyed) {
    engine::GameObject& visitor = runtime.graph.CreateObject("Visitor 7");
    visitor.AddComponent<Gannet::GNEntity>();
    Frame();
    TaskOwner owner;
    owner.Take(*Gannet::GNContextRoot::Container(), visitor);
    const int entity = owner.Entity();
    EXPECT_TRUE(world->IsEntityAlive(entity));

    // Only the entity goes; the scene object stays.
    world->DelEntity(entity);
    // Caught by hand because EXPECT_THROW checks the type of an exception but not its message.
    try {
        owner.Entity();
        ADD_FAILURE() << "a dead owner is no entity";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Visitor 7 has been destroyed");
    }
}

TEST_F(TaskOwnerTest, AnOwnerWithoutAnEntityRootIsRefused) {
    engine::GameObject& prop = runtime.graph.CreateObject("Palm");
    TaskOwner owner;
    EXPECT_THROW(owner.Take(*Gannet::GNContextRoot::Container(), prop), std::logic_error);
}

}  // namespace

}  // namespace Client
