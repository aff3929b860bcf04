/*
 * Tests how a collision provider on a wall turns physics reports into enter, stay and exit events
 * on the wall's entity. Each test places a ball on the wall, steps the physics and reads the
 * pools; events stay there until Clean removes them.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Gannet/ECS/Physics3D/GNCollisionEventsProvider.h"
#include "Physics3DTestScene.h"

namespace Gannet {
namespace {

class GNCollisionEventsProviderTest : public Physics3DTestScene {
protected:
    GNCollisionEventsProviderTest() : wall(Entity("Wall")) {
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 4});
        wall.AddComponent<GNCollisionEventsProvider>();
    }
    // Null means either that the wall's entity is gone or that it has no stay event.
    const GNCollision3D_Stay* Stay() {
        int entity = 0;
        auto& pool = world->GetPool<GNCollision3D_Stay>();
        return Handle(wall).Unpack(world, entity) && pool.Has(entity) ? &pool.Get(entity) : nullptr;
    }
    engine::GameObject& wall;
};

TEST_F(GNCollisionEventsProviderTest, KeepsTheFirstRecordOfEachEntityInAStep) {
    engine::GameObject& ball = Ball("Ball", {0, 2, 0});
    Step();
    ASSERT_EQ(Others<GNCollision3D_Enter>(wall), Handles{Handle(ball)});
    Clean();

    // Without the clean, a second stay report of the same entity arrives in the event.
    Step();
    // Two steps without a clean between them report the ball twice, yet the event must hold one
    // record.
    Step();
    const GNCollision3D_Stay* stay = Stay();
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(Others<GNCollision3D_Stay>(wall), Handles{Handle(ball)});
    ASSERT_EQ(stay->Collisions.size(), 1u);
    EXPECT_EQ(stay->Collisions[0].collider, ball.GetComponent<engine::SphereCollider>());
}

TEST_F(GNCollisionEventsProviderTest, ReportsTheExitAndTheCleanRemovesEveryEvent) {
    engine::GameObject& ball = Ball("Ball", {0, 2, 0});
    Step();
    Step();
    // Moves the ball well clear of the wall, so the next step reports the exit.
    ball.transform().SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(Others<GNCollision3D_Exit>(wall), Handles{Handle(ball)});
    Clean();
    EXPECT_TRUE(Others<GNCollision3D_Enter>(wall).empty());
    EXPECT_TRUE(Others<GNCollision3D_Stay>(wall).empty());
    EXPECT_TRUE(Others<GNCollision3D_Exit>(wall).empty());
}

}  // namespace
}  // namespace Gannet
