/*
 * Checks how the cast-based trigger providers report the entities their probe overlaps, as enter,
 * stay and exit events on the caster's own entity. The stepping tests place a caster and small box
 * crates, run a fixed step through StepAndRead and compare the handles found with those expected.
 * StepAndRead also cleans, so a later call sees only its own step. In the shape tests, crates sit
 * where a correctly placed probe reaches or where a wrongly transformed one would.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNCapsuleTriggerCastEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNSphereTriggerCastEventsProvider.h"
#include "Physics3DTestScene.h"

#include <glm/gtc/quaternion.hpp>

namespace Gannet {
namespace {

// Casts see static colliders too: the probe itself is the moving side.
class GNTriggerCastEventsProviderTest : public Physics3DTestScene {
protected:
    // It gets no Rigidbody, so only the test moves it. With sides of 0.2 it reaches 0.1 from its
    // centre, which the distances in the tests count on.
    engine::GameObject& Crate(const std::string& name, const glm::vec3& position) {
        engine::GameObject& crate = Entity(name, position);
        crate.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        return crate;
    }
    /// Moves `object` where the next probe sees it.
    void Move(engine::GameObject& object, const glm::vec3& position) {
        // The sync hands the new position to physics before the next step casts.
        object.transform().SetPosition(position);
        runtime.physics.SyncTransforms();
    }
    /// One step, its events read, then cleaned.
    struct Events {
        Handles enter, stay, exit;
    };
    Events StepAndRead(const engine::GameObject& caster) {
        Step();
        // Others returns vectors of its own, so these results outlast Clean. All three reads have
        // to come before it.
        Events events{Others<GNTrigger3D_Enter>(caster), Others<GNTrigger3D_Stay>(caster),
                      Others<GNTrigger3D_Exit>(caster)};
        Clean();
        return events;
    }
};

TEST_F(GNTriggerCastEventsProviderTest, EntersStaysExitsAndEntersAgain) {
    engine::GameObject& caster = Entity("Caster");
    caster.AddComponent<GNSphereTriggerCastEventsProvider>().SetRadius(1.0f);
    engine::GameObject& crate = Crate("Crate", {0.5f, 0, 0});

    Events events = StepAndRead(caster);
    const Handles crateOnly{Handle(crate)};
    EXPECT_EQ(events.enter, crateOnly);
    EXPECT_TRUE(events.stay.empty());
    events = StepAndRead(caster);
    EXPECT_TRUE(events.enter.empty());
    EXPECT_EQ(events.stay, crateOnly);

    // At x = 10 the crate is far beyond the radius of 1, so this step gives an exit and no stay.
    Move(crate, {10, 0, 0});
    events = StepAndRead(caster);
    EXPECT_EQ(events.exit, crateOnly);
    EXPECT_TRUE(events.stay.empty());
    events = StepAndRead(caster);
    EXPECT_TRUE(events.exit.empty()) << "an exit is reported once";

    // After its exit the entity counts as new, so overlapping the probe again is an enter and not
    // a stay.
    Move(crate, {0, 0, 0});
    EXPECT_EQ(StepAndRead(caster).enter, crateOnly);
}

// The second collider of an entity met in a step finds the entity already inside, so the entity
// is in that step's stay set too: on its first step both enter and stay name it, once each.
TEST_F(GNTriggerCastEventsProviderTest, ASecondColliderOfAnEntityPutsItInTheStaySet) {
    engine::GameObject& caster = Entity("Caster");
    caster.AddComponent<GNSphereTriggerCastEventsProvider>().SetRadius(1.0f);
    engine::GameObject& cart = Crate("Cart", {0.5f, 0, 0});
    // Lets colliders on child objects count for the cart's entity. The wheel has no GNEntity of
    // its own, so its contact has to resolve through the parent.
    cart.GetComponent<GNEntity>()->SetMapChildren(true);
    engine::GameObject& wheel = runtime.graph.CreateObject("Wheel", &cart.transform());
    // In world space the wheel is at (0.5, 0, 0.3), about 0.58 from the caster, so both colliders
    // lie inside the radius of 1.
    wheel.transform().SetLocalPosition({0, 0, 0.3f});
    wheel.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});

    Events events = StepAndRead(caster);
    const Handles cartOnly{Handle(cart)};
    EXPECT_EQ(events.enter, cartOnly);
    EXPECT_EQ(events.stay, cartOnly);
    events = StepAndRead(caster);
    EXPECT_TRUE(events.enter.empty());
    EXPECT_EQ(events.stay, cartOnly);
}

TEST_F(GNTriggerCastEventsProviderTest, BoxIgnoresTheObjectsRotationAndScale) {
    engine::GameObject& caster = Entity("Caster", {5, 0, 0});
    caster.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    caster.transform().SetLocalScale({10, 10, 10});
    GNBoxTriggerCastEventsProvider& box = caster.AddComponent<GNBoxTriggerCastEventsProvider>();
    // Around the caster at x = 5 the box spans 4 to 6 on x and -1 to 1 on z. The corner crate's
    // nearest edge is offset by (0.8, 0.8), about 1.13 along the diagonal, while a box turned by
    // 45 degrees reaches only 1 that way. The far crate starts 2.9 away, which a box scaled by 10
    // would cover.
    box.SetBounds({{0, 0, 0}, {2, 2, 2}});
    // Inside the axis-aligned box's corner, outside the turned one; far outside a scaled one's
    // reach for the second.
    engine::GameObject& corner = Crate("Corner", {5.9f, 0, 0.9f});
    Crate("Far", {5, 0, 3});
    const Handles entered = StepAndRead(caster).enter;
    EXPECT_EQ(entered, Handles{Handle(corner)});
}

TEST_F(GNTriggerCastEventsProviderTest, CapsuleProbesBetweenItsWorldPoints) {
    engine::GameObject& caster = Entity("Caster", {0, 10, 0});
    GNCapsuleTriggerCastEventsProvider& capsule =
        caster.AddComponent<GNCapsuleTriggerCastEventsProvider>();
    // The end points are left at the component's defaults, so the crate positions below depend on
    // those.
    capsule.SetRadius(0.5f);
    // Its lower face is at 13.7, so with a radius of 0.5 the upper point must lie at least 3.2
    // above the caster.
    engine::GameObject& top = Crate("Top", {0, 13.8f, 0});
    // Would be hit if the points were used as world positions without the caster's own position of
    // y = 10.
    Crate("Untransformed", {0, 2, 0});
    const Handles entered = StepAndRead(caster).enter;
    EXPECT_EQ(entered, Handles{Handle(top)});
}

TEST_F(GNTriggerCastEventsProviderTest, OnlyTheFirstHitCountCollidersCountAndMaskFilters) {
    engine::GameObject& caster = Entity("Caster");
    GNSphereTriggerCastEventsProvider& sphere =
        caster.AddComponent<GNSphereTriggerCastEventsProvider>();
    sphere.SetHitCount(1);
    sphere.SetLayerMask(engine::LayerBit(3));
    // Made first and nearest, but off the masked layer. It must not use up the single hit, or
    // First would never be reported.
    Crate("Ignored", {0.1f, 0, 0});
    engine::GameObject& first = Crate("First", {0.2f, 0, 0});
    engine::GameObject& second = Crate("Second", {0.3f, 0, 0});
    first.SetLayer(3);
    second.SetLayer(3);
    runtime.physics.SyncTransforms();
    const Handles entered = StepAndRead(caster).enter;
    EXPECT_EQ(entered, Handles{Handle(first)});
}

TEST_F(GNTriggerCastEventsProviderTest, ANegativeHitCountIsRefusedAtSetup) {
    engine::GameObject& caster = runtime.graph.CreateObject("Caster");
    GNSphereTriggerCastEventsProvider& sphere =
        caster.AddComponent<GNSphereTriggerCastEventsProvider>();
    // The setter accepts the value and Setup is what throws. The caster has no GNEntity, so the
    // test calls Setup itself with a fresh entity.
    sphere.SetHitCount(-1);
    EXPECT_THROW(sphere.Setup(world, world->PackEntity(world->NewEntity())), std::invalid_argument);
}

}  // namespace
}  // namespace Gannet
