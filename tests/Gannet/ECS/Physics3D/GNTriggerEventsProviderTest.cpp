/*
 * Checks the provider that turns a trigger collider's own contacts into enter, stay and exit
 * events. The fixture builds one trigger zone, and the tests bring moving balls into it, step, and
 * read the events from the zone's entity. Clean has to run between steps whose events are
 * compared, so that each read shows one step only.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Gannet/ECS/Physics3D/GNTriggerEventsProvider.h"
#include "Physics3DTestScene.h"

namespace Gannet {
namespace {

class GNTriggerEventsProviderTest : public Physics3DTestScene {
protected:
    // The base class is built first, so Entity can already make the object that the reference
    // binds to. The box reaches 2 from the origin on each axis.
    GNTriggerEventsProviderTest() : zone(Entity("Zone")) {
        engine::BoxCollider& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 4, 4});
        box.SetTrigger(true);
        zone.AddComponent<GNTriggerEventsProvider>();
    }
    engine::GameObject& zone;
};

TEST_F(GNTriggerEventsProviderTest, ReportsEnterStayAndExitOfTheOtherEntity) {
    engine::GameObject& ball = Ball("Ball", {0, 0, 0});
    Step();
    EXPECT_EQ(Others<GNTrigger3D_Enter>(zone), Handles{Handle(ball)});
    Clean();
    Step();
    EXPECT_TRUE(Others<GNTrigger3D_Enter>(zone).empty());
    EXPECT_EQ(Others<GNTrigger3D_Stay>(zone), Handles{Handle(ball)});
    Clean();
    // At x = 20 a ball of radius 0.5 is well clear of the zone's edge at 2.
    ball.transform().SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(Others<GNTrigger3D_Exit>(zone), Handles{Handle(ball)});
    EXPECT_TRUE(Others<GNTrigger3D_Stay>(zone).empty());
}

TEST_F(GNTriggerEventsProviderTest, TwoCollidersOfOneEntityGiveOneHandle) {
    engine::GameObject& body = Ball("Body", {0, 0, 0});
    body.GetComponent<GNEntity>()->SetMapChildren(true);
    engine::GameObject& arm = runtime.graph.CreateObject("Arm", &body.transform());
    // The arm spans 0.5 to 1.5 on x, so both spheres are inside the zone. The vector comparison
    // would fail on a repeated handle.
    arm.transform().SetLocalPosition({1, 0, 0});
    arm.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    Step();
    EXPECT_EQ(Others<GNTrigger3D_Enter>(zone), Handles{Handle(body)});
}

TEST_F(GNTriggerEventsProviderTest, DropsContactsWithoutAnEntityOrOnceItsOwnEntityIsGone) {
    // Has no GNEntity, so its contact has no handle to report.
    engine::GameObject& stray = runtime.graph.CreateObject("Stray");
    stray.AddComponent<engine::SphereCollider>();
    stray.AddComponent<engine::Rigidbody>();
    Step();
    EXPECT_TRUE(Others<GNTrigger3D_Enter>(zone).empty());

    int self = 0;
    ASSERT_TRUE(Handle(zone).Unpack(world, self));
    world->DelEntity(self);
    Ball("Ball", {0, 0, 0});
    Step();
    // Others returns an empty list for a handle that no longer unpacks, whatever was sent, so the
    // events are counted in the whole world instead.
    EXPECT_EQ(world->Filter<GNTrigger3D_Enter>().End().GetEntitiesCount(), 0);
}

}  // namespace
}  // namespace Gannet
