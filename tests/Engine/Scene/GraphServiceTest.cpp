/*
 * Checks the link by which an owner object is found from the scene graph it serves. The owner
 * holds the service as a member, which registers it on construction and withdraws it on
 * destruction or on request. Lookups are kept apart by graph and by owner type.
 */
#include "Engine/Scene/GraphService.h"
#include "Support/BareWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Stands for a physics world or a UI system; each Kind is a separate service.
template <int Kind>
struct GraphServiceOwner {
    // The text is what a second owner of the same graph gets as its exception.
    explicit GraphServiceOwner(const SceneGraph& graph)
        : served(graph, *this, "this scene graph is served already") {}
    GraphService<GraphServiceOwner> served;
};

using PhysicsLike = GraphServiceOwner<0>;
using UiLike = GraphServiceOwner<1>;

TEST(GraphService, FindsTheOwnerOfEachGraphAndOfEachKind) {
    test_support::BareWorld beach;
    test_support::BareWorld pier;
    EXPECT_EQ(GraphService<PhysicsLike>::Find(beach.graph), nullptr);

    PhysicsLike beachPhysics(beach.graph);
    PhysicsLike pierPhysics(pier.graph);
    UiLike beachUi(beach.graph);

    EXPECT_EQ(GraphService<PhysicsLike>::Find(beach.graph), &beachPhysics);
    EXPECT_EQ(GraphService<PhysicsLike>::Find(pier.graph), &pierPhysics);
    EXPECT_EQ(GraphService<UiLike>::Find(beach.graph), &beachUi);
    // The pier has a physics owner but no UI owner, and one type must not answer for the other.
    EXPECT_EQ(GraphService<UiLike>::Find(pier.graph), nullptr);
}

TEST(GraphService, RefusesASecondOwnerAndKeepsTheFirst) {
    test_support::BareWorld world;
    PhysicsLike first(world.graph);

    // The second owner's constructor throws, so its destructor never runs; the first registration
    // must survive the attempt.
    EXPECT_THAT([&] { PhysicsLike second(world.graph); },
                ThrowsMessage<std::logic_error>(StrEq("this scene graph is served already")));
    EXPECT_EQ(GraphService<PhysicsLike>::Find(world.graph), &first);
}

TEST(GraphService, ForgetsAnOwnerThatIsDestroyedOrWithdraws) {
    test_support::BareWorld world;
    // The optional lets the test end the owner's life at a chosen point.
    std::optional<PhysicsLike> owner;
    owner.emplace(world.graph);
    owner.reset();
    EXPECT_EQ(GraphService<PhysicsLike>::Find(world.graph), nullptr);

    // The graph may be served again, and withdrawing early leaves nothing for the destructor.
    owner.emplace(world.graph);
    EXPECT_EQ(GraphService<PhysicsLike>::Find(world.graph), &*owner);
    owner->served.Withdraw();
    EXPECT_EQ(GraphService<PhysicsLike>::Find(world.graph), nullptr);
    PhysicsLike next(world.graph);
    // The withdrawn owner is destroyed after `next` has registered, and must not take the new
    // registration with it.
    owner.reset();
    EXPECT_EQ(GraphService<PhysicsLike>::Find(world.graph), &next);
}

}  // namespace
}  // namespace engine
