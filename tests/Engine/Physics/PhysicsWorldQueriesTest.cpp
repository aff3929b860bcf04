/*
 * Checks the overlap and ray queries of the physics world against small scenes whose distances can
 * be worked out by hand. The tests place colliders, query without running a step, and compare
 * names or hit records with the expected ones. Overlap results come back in creation order and ray
 * hits by distance, so the order of the expected names matters. A layer changed after creation
 * needs SyncTransforms before a query can filter by it.
 */
#include "PhysicsFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace engine::physics_test {
namespace {

using testing::ElementsAre;

class PhysicsWorldQueries : public PhysicsFixture {
protected:
    // The names of the first `count` colliders of `found`.
    static Lines Names(const std::array<Collider*, 8>& found, int count) {
        // Reads only the first `count` entries, so pointers left in the buffer beyond them do no
        // harm. The buffer comes in by reference, so a query written as the second argument has
        // filled it before this body runs.
        Lines names;
        for (int i = 0; i < count; ++i) {
            names.push_back(found[static_cast<std::size_t>(i)]->gameObject().name());
        }
        return names;
    }

    std::array<Collider*, 8> found{};
};

TEST_F(PhysicsWorldQueries, ABoxKeepsTheWorldAxes) {
    // Within reach of the box's corners if it were turned 45 degrees, not of its faces.
    Sphere("Beside", {1.3f, 0, 0}, 0.1f);
    Sphere("Touching", {0, 1.05f, 0}, 0.1f);
    Sphere("Inside", {0.5f, 0.5f, 0.5f}, 0.1f);
    // The second argument is half extents, unlike the full size that Box takes. The query box ends
    // at 1 on each axis: "Touching" reaches down to y = 0.95 and is found, "Beside" starts at x =
    // 1.2 and is not, though a turned corner would reach about 1.41.
    const int count = world.OverlapBox({0, 0, 0}, {1, 1, 1}, found);
    EXPECT_THAT(Names(found, count), ElementsAre("Touching", "Inside"));
}

TEST_F(PhysicsWorldQueries, SpheresAndCapsulesFindWhatTheyTouch) {
    Box("Crate", {2, 0, 0}, {1, 1, 1});
    Sphere("Ball", {0, 3, 0}, 0.5f);
    Sphere("Far", {0, 0, 5}, 0.5f);
    // The near face of the crate is at x = 1.5, between the two radii tried. The ball starts at y
    // = 2.5 and the far sphere at z = 4.5, out of reach of both.
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 0, 0}, 1.6f, found)), ElementsAre("Crate"));
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 0, 0}, 1.4f, found)), ElementsAre());
    // A capsule standing up from the origin reaches the ball, and the crate beside its foot.
    EXPECT_THAT(Names(found, world.OverlapCapsule({0, 0, 0}, {0, 2, 0}, 1.6f, found)),
                ElementsAre("Crate", "Ball"));
    // Lying along Z it reaches the far one instead.
    EXPECT_THAT(Names(found, world.OverlapCapsule({0, 0, 0}, {0, 0, 4}, 0.6f, found)),
                ElementsAre("Far"));
    // With both ends at one point it is a sphere.
    EXPECT_THAT(Names(found, world.OverlapCapsule({2, 1, 0}, {2, 1, 0}, 0.6f, found)),
                ElementsAre("Crate"));
}

TEST_F(PhysicsWorldQueries, NearMissesAreNotOverlaps) {
    // Each shape stops a few centimetres short of a small box: close enough for the collision
    // library's contact margins, not touching.
    Box("Below", {0, -0.65f, 0}, {0.2f, 0.2f, 0.2f});
    Box("Beside", {0.67f, 1, 0}, {0.2f, 0.2f, 0.2f});
    // The capsule's points are the ends of its inner segment, and the radius extends past them.
    // Its lowest point is y = -0.5 against a box top at -0.55, and its side is x = 0.5 against a
    // face at 0.57.
    EXPECT_THAT(Names(found, world.OverlapCapsule({0, 0, 0}, {0, 2, 0}, 0.5f, found)),
                ElementsAre());
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 1, 0}, 0.5f, found)), ElementsAre());
    // The half extent of 0.52 along x leaves a gap of 0.05 to the face at 0.57.
    EXPECT_THAT(Names(found, world.OverlapBox({0, 1, 0}, {0.52f, 0.5f, 0.5f}, found)),
                ElementsAre());
    // The counterpart of the misses: a radius of 0.6 passes both -0.55 below and 0.57 at the side,
    // so the same boxes are found.
    EXPECT_THAT(Names(found, world.OverlapCapsule({0, 0, 0}, {0, 2, 0}, 0.6f, found)),
                ElementsAre("Below", "Beside"));
}

TEST_F(PhysicsWorldQueries, MasksAndTheTriggerFlagFilter) {
    Sphere("Solid", {0, 0, 0}, 0.5f);
    Sphere("Trigger", {0, 0, 0}, 0.5f, true);
    // The two queries that follow accept all layers, so they hold whether or not this change has
    // reached the world yet.
    Sphere("Water", {0, 0, 0}, 0.5f).gameObject().SetLayer(4);
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 0, 0}, 1, found)),
                ElementsAre("Solid", "Trigger", "Water"));
    EXPECT_THAT(
        Names(found, world.OverlapSphere({0, 0, 0}, 1, found, kAllLayers, QueryTriggers::Ignore)),
        ElementsAre("Solid", "Water"));
    world.SyncTransforms();  // the layer reaches the world with the transforms
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 0, 0}, 1, found, LayerBit(4))),
                ElementsAre("Water"));
    EXPECT_THAT(Names(found, world.OverlapSphere({0, 0, 0}, 1, found, ~LayerBit(4))),
                ElementsAre("Solid", "Trigger"));
}

TEST_F(PhysicsWorldQueries, AFullBufferKeepsTheEarliestCreated) {
    for (int i = 0; i < 6; ++i) {
        // Item0 lies at x = 0.5 and Item5 at the origin, so creation order is the reverse of
        // nearness. A buffer filled nearest first would hold Item5, Item4 and Item3 instead.
        Sphere("Item" + std::to_string(i), {0.1f * static_cast<float>(5 - i), 0, 0}, 0.5f);
    }
    std::array<Collider*, 3> three{};
    ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 1, three), 3);
    EXPECT_EQ(three[0]->gameObject().name(), "Item0");
    EXPECT_EQ(three[1]->gameObject().name(), "Item1");
    EXPECT_EQ(three[2]->gameObject().name(), "Item2");
    // The result counts what was written, not what matched, so an empty buffer gives 0 although
    // six spheres overlap.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, std::span<Collider*>()), 0);
}

TEST_F(PhysicsWorldQueries, ARayFindsTheNearestHit) {
    Ground();
    BoxCollider& near = Box("Near", {0, 0.5f, 3}, {1, 1, 1});
    Box("Farther", {0, 0.5f, 6}, {1, 1, 1});
    RaycastHit hit;
    // The direction has length 2, yet distances are in world units: the near face is at z = 3 -
    // 0.5 = 2.5, and that is the distance expected, not 1.25.
    ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Short of it, nothing.
    EXPECT_FALSE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, hit, 2.0f));
    // Down onto the ground.
    ASSERT_TRUE(world.Raycast({7, 4, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The Ignore Raycast layer is left out unless asked for.
    near.gameObject().SetLayer(2);
    // Without this the world would still filter by the old layer, and the next ray would stop at
    // the near box.
    world.SyncTransforms();
    ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Farther");
    ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, hit, 100.0f, kAllLayers));
    EXPECT_EQ(hit.collider, &near);
}

TEST_F(PhysicsWorldQueries, RaycastAllReportsEachColliderOnceNearestFirst) {
    Ground();
    Box("Second", {0, 0, 6}, {1, 1, 1});
    Box("First", {0, 0, 3}, {1, 1, 1});
    Sphere("Zone", {0, 0, 9}, 1, true);
    const glm::vec3 origin(0, 0.2f, 0);
    // The ray sinks from y = 0.2 to the ground at z = 12, crossing both boxes and the zone on its
    // way. The boxes are created farthest first, so the expected order can only come from the
    // distances.
    const glm::vec3 along = glm::normalize(glm::vec3(0, -0.2f, 12));
    std::array<RaycastHit, 8> hits{};
    const int count = world.RaycastAll(origin, along, hits, 20.0f);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "First");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Second");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Zone");
    EXPECT_EQ(hits[3].collider->gameObject().name(), "Ground");
    EXPECT_NEAR(hits[3].distance, glm::length(glm::vec3(0, -0.2f, 12)), 1e-2f);
    for (int i = 1; i < count; ++i) {
        EXPECT_LT(hits[static_cast<std::size_t>(i - 1)].distance,
                  hits[static_cast<std::size_t>(i)].distance);
    }

    // A short buffer keeps the nearest.
    std::array<RaycastHit, 2> two{};
    ASSERT_EQ(world.RaycastAll(origin, along, two, 20.0f), 2);
    EXPECT_EQ(two[0].collider->gameObject().name(), "First");
    EXPECT_EQ(two[1].collider->gameObject().name(), "Second");
    // Leaving triggers out drops the zone and keeps the two boxes and the ground.
    EXPECT_EQ(world.RaycastAll(origin, along, hits, 20.0f, kAllLayers, QueryTriggers::Ignore), 3);
}

TEST_F(PhysicsWorldQueries, BadArgumentsAreErrorsAndAZeroRayMeetsNothing) {
    Sphere("Ball", {0, 0, 0}, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Negative and NaN sizes or positions throw, whereas the zero direction further down is an
    // ordinary miss: false from Raycast, 0 from RaycastAll.
    EXPECT_THROW(world.OverlapSphere({0, 0, 0}, -1, found), std::invalid_argument);
    EXPECT_THROW(world.OverlapSphere({nan, 0, 0}, 1, found), std::invalid_argument);
    EXPECT_THROW(world.OverlapBox({0, 0, 0}, {1, -1, 1}, found), std::invalid_argument);
    EXPECT_THROW(world.OverlapCapsule({0, 0, 0}, {0, 1, 0}, nan, found), std::invalid_argument);
    RaycastHit hit;
    EXPECT_THROW(world.Raycast({0, 0, -2}, {0, 0, 1}, hit, -1.0f), std::invalid_argument);
    EXPECT_FALSE(world.Raycast({0, 0, -2}, {0, 0, 0}, hit));
    std::array<RaycastHit, 2> hits{};
    EXPECT_EQ(world.RaycastAll({0, 0, -2}, {0, 0, 0}, hits), 0);
    // A point-sized sphere is a point test.
    EXPECT_EQ(world.OverlapSphere({0.2f, 0, 0}, 0, found), 1);
}

}  // namespace
}  // namespace engine::physics_test
