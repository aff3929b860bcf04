/*
 * Checks how colliders turn an object's transform and their own fields into shapes in the physics
 * world, and how bad values are kept out of it. Most shapes are tested by probing: a tiny sphere
 * is placed just inside or just outside an expected surface and the names of the objects it
 * touches are compared. Later tests create components through the registry and fill their fields
 * from JSON on a detached object, the way a scene loader does. A shape enters the world when its
 * object is attached, and changes to a transform after that need SyncTransforms before a query.
 */
#include "Engine/Physics/RegisterPhysicsComponents.h"
#include "PhysicsFixture.h"
#include "Support/NoReferences.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <stdexcept>

namespace engine::physics_test {
namespace {

using test_support::NoReferences;

using testing::ElementsAre;

class Colliders : public PhysicsFixture {
protected:
    // The tests that look component types up by name need them registered first.
    Colliders() { RegisterPhysicsComponents(registry); }

    // The names of what a small sphere at `point` touches.
    Lines At(const glm::vec3& point) {
        // Room for eight hits, of which the first `count` are filled in; the probe is small enough
        // that a test expects one name or none.
        std::array<Collider*, 8> found{};
        const int count = world.OverlapSphere(point, 0.01f, found);
        Lines names;
        for (int i = 0; i < count; ++i) {
            names.push_back(found[static_cast<std::size_t>(i)]->gameObject().name());
        }
        return names;
    }
};

TEST_F(Colliders, TakeTheObjectsScaleRotationAndCentre) {
    GameObject& parent = Object("Parent", {10, 0, 0});
    parent.transform().SetLocalScale({2, 1, 1});
    GameObject& box = graph.CreateObject("Box", &parent.transform());
    box.AddComponent<BoxCollider>().SetCenter({1, 0, 0});  // 2 to the right once scaled
    // The parent stands at x = 10 and doubles x, so the centre lands at 10 + 2 * 1 = 12 and the
    // box of width 1 becomes 2 wide, from 11 to 13. Its height isn't scaled, so 0.45 above the
    // centre is still inside.
    EXPECT_THAT(At({12.9f, 0, 0}), ElementsAre("Box"));
    EXPECT_THAT(At({13.1f, 0, 0}), ElementsAre());
    EXPECT_THAT(At({12, 0.45f, 0}), ElementsAre("Box"));

    // A sphere takes the largest scale factor.
    SphereCollider& ball = Sphere("Ball", {0, 0, 10}, 0.5f);
    ball.transform().SetLocalScale({1, 3, 1});
    // The ball was already in the world when its scale changed, so the change has to be carried
    // over before the query. The radius becomes 0.5 * 3 = 1.5 even along x, whose own scale is 1,
    // which is why the probe at 1.4 hits.
    world.SyncTransforms();
    EXPECT_THAT(At({1.4f, 0, 10}), ElementsAre("Ball"));

    // A capsule lies along its direction, turned with the object.
    GameObject& log = Object("Log", {0, 0, -10});
    auto& capsule = log.AddComponent<CapsuleCollider>();
    // Direction 0 is the object's x axis. A height of 4 reaches 2 to each side of the centre, so
    // 1.9 is inside; after the turn of 90 degrees about y the same reach lies along z, from -12 to
    // -8.
    capsule.SetDirection(0);
    capsule.SetHeight(4);
    EXPECT_THAT(At({1.9f, 0, -10}), ElementsAre("Log"));
    log.transform().SetEulerAngles({0, 90, 0});
    world.SyncTransforms();
    EXPECT_THAT(At({1.9f, 0, -10}), ElementsAre());
    EXPECT_THAT(At({0, 0, -11.9f}), ElementsAre("Log"));
}

TEST_F(Colliders, APlaneFacesItsObjectsUp) {
    GameObject& slope = Object("Slope", {0, 1, 0});
    slope.transform().SetEulerAngles({0, 0, 45});
    slope.AddComponent<PlaneCollider>();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    // Turning up by 45 degrees about z tips it toward -x, so both parts have the length sqrt(0.5).
    // The ray comes down through the object's own position, so it hits at y = 1 whatever the tilt.
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(Colliders, SettersRefuseValuesThatMakeNoShape) {
    SphereCollider& sphere = Sphere("Ball", {0, 0, 0}, 0.5f);
    BoxCollider& box = Box("Crate", {5, 0, 0}, {1, 1, 1});
    auto& capsule = Object("Pillar").AddComponent<CapsuleCollider>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(sphere.SetRadius(-0.1f), std::invalid_argument);
    // NaN needs its own check, since it compares false with everything and would slip past a plain
    // test for below zero.
    EXPECT_THROW(sphere.SetRadius(nan), std::invalid_argument);
    EXPECT_THROW(sphere.SetCenter({0, nan, 0}), std::invalid_argument);
    EXPECT_THROW(box.SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(capsule.SetHeight(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(capsule.SetDirection(3), std::invalid_argument);
    // A refused value must leave the old one in place: the radius given at the start and the
    // capsule's default direction.
    EXPECT_EQ(sphere.radius(), 0.5f);
    EXPECT_EQ(capsule.direction(), 1);
}

TEST_F(Colliders, AreAuthoredFromSceneFiles) {
    const struct {
        const char* type;
        std::vector<const char*> fields;
    } expected[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"PlaneCollider", {"isTrigger", "center"}},
        {"Rigidbody", {"isKinematic"}},
        {"CharacterController",
         {"center", "radius", "height", "stepOffset", "skinWidth", "slopeLimit"}},
    };
    for (const auto& type : expected) {
        SCOPED_TRACE(type.type);
        const ComponentType* registered = registry.Find(type.type);
        ASSERT_NE(registered, nullptr);
        // The equal count together with finding each name means the type has exactly these fields,
        // so a new field must be added to this table too.
        EXPECT_EQ(registered->fields().size(), type.fields.size());
        for (const char* field : type.fields) {
            EXPECT_NE(registered->FindField(field), nullptr) << field;
        }
    }

    // Read as a loader does: detached, fields in, then attached.
    NoReferences references;
    GameObject& item = graph.CreateDetached("Item");
    Component& sphere = item.AddComponent(*registry.Find("SphereCollider"));
    registry.Find("SphereCollider")
        ->FindField("radius")
        ->read(sphere, nlohmann::json(2.0), references);
    registry.Find("SphereCollider")
        ->FindField("isTrigger")
        ->read(sphere, nlohmann::json(true), references);
    graph.Attach(item, graph.activeScene());
    EXPECT_THAT(At({1.9f, 0, 0}), ElementsAre("Item"));
    EXPECT_TRUE(static_cast<SphereCollider&>(sphere).isTrigger());
}

TEST_F(Colliders, AnAuthoredShapeThatMakesNoSenseStaysOut) {
    NoReferences references;
    GameObject& item = graph.CreateDetached("Broken");
    Component& sphere = item.AddComponent(*registry.Find("SphereCollider"));
    registry.Find("SphereCollider")
        ->FindField("radius")
        ->read(sphere, nlohmann::json(-2.0), references);
    graph.Attach(item, graph.activeScene());
    // Reading the field accepted -2 without complaint; the shape is judged when the object is
    // attached. A bad one is left out of the world with an error naming object and field, so that
    // one broken component doesn't stop the rest.
    EXPECT_FALSE(static_cast<Collider&>(sphere).inWorld());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Broken'"), std::string::npos);
    EXPECT_NE(errors[0].find("radius"), std::string::npos);
    // A usable value brings it in.
    static_cast<SphereCollider&>(sphere).SetRadius(1);
    EXPECT_TRUE(static_cast<Collider&>(sphere).inWorld());
}

TEST_F(Colliders, ClonesGetTheirOwnPlace) {
    GameObject& original = graph.CreateDetached("Coin");
    original.AddComponent<SphereCollider>().SetRadius(0.3f);
    GameObject& first = graph.Instantiate(original);
    first.transform().SetPosition({0, 0, 0});
    GameObject& second = graph.Instantiate(original);
    second.transform().SetPosition({5, 0, 0});
    world.SyncTransforms();
    // Two and not three: the original was never attached, so it serves as a pattern without a
    // shape in the world.
    EXPECT_EQ(world.colliderCount(), 2);
    EXPECT_EQ(second.GetComponent<SphereCollider>()->radius(), 0.3f);
    // The second ball reaches from 4.7 to 5.3, so a single name here shows that the clones didn't
    // end up sharing one place.
    EXPECT_THAT(At({5.2f, 0, 0}), ElementsAre("Coin (Clone)"));
    EXPECT_FALSE(original.GetComponent<SphereCollider>()->inWorld());
}

}  // namespace
}  // namespace engine::physics_test
