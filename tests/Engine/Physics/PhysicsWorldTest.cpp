/*
 * Checks which contact messages a physics step sends, to whom and in what order. Most tests place
 * overlapping colliders, attach recorders, call Step and compare the drained log with the exact
 * lines expected. The world compares contacts from step to step: a new pair gives Enter, a lasting
 * one Stay and an ended one Exit, and at least one side must have an enabled body. Switching a
 * collider off is noticed at the next step, while removing a destroyed one reports the exit at
 * once.
 */
#include "PhysicsFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::physics_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsWorldContacts : public PhysicsFixture {};

TEST_F(PhysicsWorldContacts, OneWorldPerGraph) {
    EXPECT_EQ(PhysicsWorld::Of(graph), &world);
    // The failed construction must leave the first world registered, which is why the lookup is
    // repeated after it.
    EXPECT_THROW(PhysicsWorld second(graph), std::logic_error);
    EXPECT_EQ(PhysicsWorld::Of(graph), &world);
}

TEST_F(PhysicsWorldContacts, AMovingTriggerGivesEnterStaysAndOneExit) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider& item = Moving(Sphere("Item", {-3, 0, 0}, 0.5f));
    Recorder(zone);
    Recorder(item);

    Lines zoneLines;
    for (int step = 0; step < 14; ++step) {
        // The zone reaches 1 from its centre and the item has radius 0.5, so they touch while |x|
        // is below 1.5. Step 4 puts the item at -1.4, step 11 at 1.4 and step 12 at 1.8. Step 13
        // is already apart and must add nothing.
        item.transform().SetPosition({-3.0f + 0.4f * static_cast<float>(step), 0, 0});
        world.Step();
        for (const std::string& line : Take()) {
            // Both sides record, so the item's own lines are dropped to count one side only. What
            // remains is one enter, seven stays and one exit.
            if (line.starts_with("Zone:")) {
                zoneLines.push_back(line);
            }
        }
    }
    // Touching from x = -1.4 to x = 1.4: eight steps.
    ASSERT_EQ(zoneLines.size(), 9u);
    EXPECT_EQ(zoneLines.front(), "Zone:TriggerEnter:Item");
    for (std::size_t i = 1; i + 1 < zoneLines.size(); ++i) {
        EXPECT_EQ(zoneLines[i], "Zone:TriggerStay:Item");
    }
    // Apart again at x = 1.8: the exit comes once.
    EXPECT_EQ(zoneLines.back(), "Zone:TriggerExit:Item");
}

TEST_F(PhysicsWorldContacts, BothSidesHearInCreationOrder) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider& first = Moving(Sphere("First", {0.5f, 0, 0}, 0.5f));
    // The centres are 1 apart and the radii add up to 0.7, so the two spheres do not touch each
    // other and only their pairs with the zone appear.
    SphereCollider& second = Moving(Sphere("Second", {-0.5f, 0, 0}, 0.2f));
    // The recorders are attached in a different order from the one the colliders were created in.
    // The expected lines follow the colliders, so the order of attaching must not matter.
    Recorder(second);
    Recorder(zone);
    Recorder(first);
    world.Step();
    // By pair, (zone, first) then (zone, second); in each pair the older side first.
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerEnter:First", "First:TriggerEnter:Zone",
                                    "Zone:TriggerEnter:Second", "Second:TriggerEnter:Zone"));
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerStay:First", "First:TriggerStay:Zone",
                                    "Zone:TriggerStay:Second", "Second:TriggerStay:Zone"));
}

TEST_F(PhysicsWorldContacts, TriggersMeetTriggersButStaticCollidersNeverMeet) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider& lying = Sphere("Lying", {0, 0, 0}, 0.5f, true);
    SphereCollider& carried = Moving(Sphere("Carried", {0.5f, 0, 0}, 0.5f, true));
    // Solid and without a recorder, so its meeting with the carried trigger shows on one side
    // only: five lines for three pairs.
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    Recorder(zone);
    Recorder(lying);
    Recorder(carried);
    world.Step();
    // The moving trigger meets the zone, the lying item and the wall; the three static ones
    // do not report each other.
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerEnter:Carried", "Carried:TriggerEnter:Zone",
                                    "Lying:TriggerEnter:Carried", "Carried:TriggerEnter:Lying",
                                    "Carried:TriggerEnter:Wall"));
    EXPECT_EQ(zone.attachedRigidbody(), nullptr);
    EXPECT_NE(carried.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsWorldContacts, SolidCollidersGetCollisionsWithContactPoints) {
    BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    // The top of the floor is at y = 0 and the ball's lowest point at 0.45 - 0.5 = -0.05. That
    // depth is the separation checked below, and the contact point lies halfway, at -0.025.
    SphereCollider& ball = Moving(Sphere("Ball", {0, 0.45f, 0}, 0.5f));
    ContactRecorder& floorHears = Recorder(floor);
    ContactRecorder& ballHears = Recorder(ball);
    world.Step();
    // Now 0.02 deep, still overlapping, so this step must give a stay. At y = 2 the ball is clear
    // of the floor and the contact ends.
    ball.transform().SetPosition({0, 0.48f, 0});
    world.Step();
    ball.transform().SetPosition({0, 2, 0});
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor",
                                    "Floor:CollisionStay:Ball", "Ball:CollisionStay:Floor",
                                    "Floor:CollisionExit:Ball", "Ball:CollisionExit:Floor"));

    // Each side's normal points from the other toward it; the point lies between the surfaces.
    ASSERT_EQ(ballHears.collisions.size(), 3u);
    const Collision& entered = ballHears.collisions[0];
    EXPECT_EQ(entered.collider, &floor);
    ASSERT_GE(entered.contactCount, 1);
    EXPECT_NEAR(entered.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(entered.contacts[0].separation, -0.05f, 1e-3f);
    EXPECT_NEAR(entered.contacts[0].point.y, -0.025f, 1e-3f);
    EXPECT_NEAR(floorHears.collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(floorHears.collisions[0].collider, &ball);
    // The third record is the exit. The surfaces are apart by then, so it names the other collider
    // but carries no contact points.
    EXPECT_EQ(ballHears.collisions[2].contactCount, 0);
}

TEST_F(PhysicsWorldContacts, TheLayerMatrixKeepsLayersApart) {
    LayerCollisionMatrix matrix;
    matrix.SetCollision(8, 9, false);
    // The fixture's graph already has its world, and a graph takes only one, so the world with its
    // own matrix needs a second graph. It is declared before that world and therefore outlives it.
    auto ownedGraph = std::make_unique<SceneGraph>(SceneServices{registry, time, random, routines});
    PhysicsWorld filtered(*ownedGraph, matrix);
    // Puts a trigger sphere at the origin of the second graph. All the spheres share one centre,
    // so only layers and bodies decide who meets. The recorders still write to the fixture's log,
    // which lets Take work here too.
    auto place = [&](const char* name, int layer, bool moving) -> Collider& {
        GameObject& object = ownedGraph->CreateObject(name);
        object.SetLayer(layer);
        if (moving) {
            object.AddComponent<Rigidbody>();
        }
        Recorder(object);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetTrigger(true);
        return sphere;
    };
    place("Player", 8, true);
    place("Item", 9, false);
    Collider& other = place("Other", 10, false);
    // Player and Item overlap but layers 8 and 9 are kept apart, and Item and Other are both
    // static. That leaves Player with Other as the only pair.
    filtered.Step();
    EXPECT_THAT(Take(), ElementsAre("Player:TriggerEnter:Other", "Other:TriggerEnter:Player"));

    // Moved onto an ignored layer at run time, the pair ends.
    other.gameObject().SetLayer(9);
    // The step picks up the new layer by itself; no separate SyncTransforms is needed before it.
    filtered.Step();
    EXPECT_THAT(Take(), ElementsAre("Player:TriggerExit:Other", "Other:TriggerExit:Player"));
}

TEST_F(PhysicsWorldContacts, LeavingTheWorldEndsContactsForTheRemainingSide) {
    // `leave` takes the visitor out in one way, and `exits` lists the lines due at the next step.
    // A visitor whose object or collider is off hears nothing itself, but one that only lost its
    // body is still there to hear its own exit.
    struct Case {
        const char* name;
        void (*leave)(Collider&);
        Lines exits;
    };
    const Case cases[] = {
        {"deactivated",
         [](Collider& c) { c.gameObject().SetActive(false); },
         {"Zone:TriggerExit:Visitor"}},
        {"disabled", [](Collider& c) { c.SetEnabled(false); }, {"Zone:TriggerExit:Visitor"}},
        // Still in the world, but static now, and static colliders do not meet.
        {"body disabled",
         [](Collider& c) { c.gameObject().GetComponent<Rigidbody>()->SetEnabled(false); },
         {"Zone:TriggerExit:Visitor", "Visitor:TriggerExit:Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        SphereCollider& visitor = Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
        Recorder(zone);
        Recorder(visitor);
        world.Step();
        Take();
        c.leave(visitor);
        EXPECT_THAT(Take(), IsEmpty());  // not before the step
        world.Step();
        EXPECT_EQ(Take(), c.exits);
        world.Step();
        EXPECT_THAT(Take(), IsEmpty());
        // The cases share one world, so both objects must really be gone before the next round, or
        // an old zone would meet the new visitor. The last Take discards whatever the removal
        // reported.
        graph.Destroy(zone.gameObject());
        graph.Destroy(visitor.gameObject());
        graph.RemoveDestroyed();
        Take();
    }
}

TEST_F(PhysicsWorldContacts, LeavingAndComingBackBetweenStepsKeepsTheContact) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider& visitor = Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
    Recorder(zone);
    world.Step();
    Take();
    // Only the state at the step counts. Were each switch handled at once, the zone would hear an
    // exit and a new enter here instead of a stay.
    visitor.gameObject().SetActive(false);
    visitor.gameObject().SetActive(true);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerStay:Visitor"));
}

TEST_F(PhysicsWorldContacts, ADestroyedColliderEndsItsContactsWhenRemoved) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider& visitor = Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
    Recorder(zone);
    Recorder(visitor);
    world.Step();
    Take();
    // Destroy only marks the object; the collider leaves the world, and the exit is sent, in
    // RemoveDestroyed.
    graph.Destroy(visitor.gameObject());
    EXPECT_THAT(Take(), IsEmpty());
    graph.RemoveDestroyed();
    // Named while it still exists; the step after has nothing left to say.
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerExit:Visitor"));
    EXPECT_EQ(world.colliderCount(), 1);
    world.Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsWorldContacts, ARadiusChangeTakesEffectAtTheNextStep) {
    SphereCollider& item = Sphere("Item", {0, 0, 0}, 0.5f, true);
    // The near side of the player is at x = 2 - 0.5 = 1.5. The item's radius of 0.5 falls short of
    // it, 1.6 reaches it, and 1.0 falls short again.
    Moving(Sphere("Player", {2, 0, 0}, 0.5f));
    Recorder(item);
    world.Step();
    EXPECT_THAT(Take(), IsEmpty());
    item.SetRadius(1.6f);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Item:TriggerEnter:Player"));
    item.SetRadius(1.6f);  // the same value every step costs nothing and changes nothing
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Item:TriggerStay:Player"));
    item.SetRadius(1.0f);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Item:TriggerExit:Player"));
}

TEST_F(PhysicsWorldContacts, ABodyHearsAboutItsChildrensColliders) {
    GameObject& visitor = Object("Visitor", {0, 0, 0});
    visitor.AddComponent<Rigidbody>();
    Recorder(visitor);
    // The collider sits on the child and the body on the parent. A message goes first to the
    // collider's own object and then to the body's, even though the parent's recorder was added
    // first.
    GameObject& feet = graph.CreateObject("Feet", &visitor.transform());
    Recorder(feet);
    auto& collider = feet.AddComponent<SphereCollider>();
    collider.SetRadius(0.5f);
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Feet:TriggerEnter:Zone", "Visitor:TriggerEnter:Zone"));
    EXPECT_EQ(collider.attachedRigidbody(), visitor.GetComponent<Rigidbody>());
}

TEST_F(PhysicsWorldContacts, ListenersAddedOrRemovedLaterAreHeardFromTheNextStep) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
    ContactRecorder& first = Recorder(zone);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerEnter:Visitor"));

    // A second recorder on the same object, writing to the same log, so one message now gives two
    // equal lines. It joins during a contact and hears a stay, not an enter of its own.
    Recorder(zone);
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerStay:Visitor", "Zone:TriggerStay:Visitor"));

    // Destroys the component alone. The zone's collider and the second recorder stay, so a single
    // line is left.
    graph.Destroy(first);
    graph.RemoveDestroyed();
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerStay:Visitor"));
}

TEST_F(PhysicsWorldContacts, AFailingListenerIsLoggedAndTheOthersStillHear) {
    struct Failing : Component, PhysicsListener {
        // The exception must not escape Step. It ends up as one logged error that names the
        // message and carries the exception's text.
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken zone"); }
    };
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // Added before the recorder, so the recorder's line shows that delivery goes on after the
    // throw.
    zone.gameObject().AddComponent<Failing>();
    Recorder(zone);
    Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerEnter:Visitor"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnTriggerEnter"), std::string::npos);
    EXPECT_NE(errors[0].find("broken zone"), std::string::npos);
}

TEST_F(PhysicsWorldContacts, DisabledListenersHearNothing) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // Switches off the listener only. The zone's collider stays enabled and the pair still
    // overlaps.
    Recorder(zone).SetEnabled(false);
    Moving(Sphere("Visitor", {0, 0, 0}, 0.5f));
    world.Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsWorldContacts, OnlyMovedTransformsAreSynchronised) {
    SphereCollider& item = Moving(Sphere("Item", {0, 0, 0}, 0.5f));
    world.Step();
    // The step clears the changed flag once it has read the pose, so a transform left alone is not
    // taken up again. SyncTransforms does the same below.
    EXPECT_FALSE(item.transform().hasChanged());
    item.transform().SetPosition({5, 0, 0});
    std::array<Collider*, 4> found{};
    // Queries see the last synchronised pose until the next step.
    EXPECT_EQ(world.OverlapSphere({5, 0, 0}, 0.1f, found), 0);
    world.SyncTransforms();
    EXPECT_EQ(world.OverlapSphere({5, 0, 0}, 0.1f, found), 1);
    EXPECT_FALSE(item.transform().hasChanged());
}

TEST_F(PhysicsWorldContacts, CollidersWithoutAWorldWarnAndStayOut) {
    // This graph has no PhysicsWorld. Adding the collider still succeeds, and the warning, which
    // names the object, is there right after AddComponent without any step.
    auto bare = std::make_unique<SceneGraph>(SceneServices{registry, time, random, routines});
    GameObject& object = bare->CreateObject("Lonely");
    auto& sphere = object.AddComponent<SphereCollider>();
    EXPECT_FALSE(sphere.inWorld());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Lonely'"), std::string::npos);
}

}  // namespace
}  // namespace engine::physics_test
