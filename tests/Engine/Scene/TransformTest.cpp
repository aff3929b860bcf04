/*
 * Checks how a transform derives its world pose from its ancestors, and how it is moved, turned
 * and re-parented within the tree. The tests share one parent that is offset, turned and unevenly
 * scaled, so a wrong order of scale, rotation and offset shows in the numbers. Values go down
 * through that parent when local ones are set and back up through it when world ones are set. The
 * expected numbers take +Z as forward, +X as right and +Y as up, with a positive yaw turning
 * forward towards +X.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"
#include "SceneGraphFixture.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine::scene_test {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

// The child is made before the constructor body poses the parent. Its own local values therefore
// stay neutral, and it simply follows.
class SceneTransform : public SceneGraphFixture {
protected:
    // A parent moved, turned a quarter right and scaled (2, 1, 0.5), with one child.
    SceneTransform() {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 1, 0.5f});
    }

    // Has to come before child, which is created under it.
    Transform& parent = graph.CreateObject("Parent").transform();
    Transform& child = graph.CreateObject("Child", &parent).transform();
};

TEST_F(SceneTransform, DirectionsFollowTheWorldRotation) {
    // The angles are pitch, yaw and roll in x, y and z. In the last case the pitch takes up to +Z,
    // and the parent's quarter turn then takes it on to +X.
    const struct {
        glm::vec3 degrees;
        glm::vec3 forward;
        glm::vec3 right;
        glm::vec3 up;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},    // the parent's quarter turn alone
        {{0, 90, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},  // half a turn in all
        {{90, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},  // pitched down under the parent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.y << " yaw, " << c.degrees.x << " pitch");
        child.SetLocalEulerAngles(c.degrees);
        // Directions have length one: the parent's uneven scale must not reach them.
        ExpectNear(child.forward(), c.forward);
        ExpectNear(child.right(), c.right);
        ExpectNear(child.up(), c.up);
    }
    child.SetLocalEulerAngles({0, 90, 0});
    // The world yaw adds the parent's 90 to the child's 90, while the local value stays as it was
    // set.
    ExpectNear(child.eulerAngles(), {0, 180, 0});
    ExpectNear(child.localEulerAngles(), {0, 90, 0});
}

TEST_F(SceneTransform, ConversionsMatchTheHierarchyAndRoundTrip) {
    child.SetLocalPosition({1, 2, 3});
    // Child origin: parent scale (2, 1, 0.5) gives (2, 2, 1.5); a quarter right turns that into
    // (1.5, 2, -2); then the parent's offset.
    ExpectNear(child.position(), {11.5f, 2, -2});
    ExpectNear(child.lossyScale(), {2, 1, 0.5f});

    // A point takes scale, rotation and offset, a vector scale and rotation, a direction rotation
    // only. For forward, the scale makes (0, 0, 0.5), the turn (0.5, 0, 0), and adding the child's
    // origin (11.5, 2, -2) gives (12, 2, -2).
    const struct {
        const char* what;
        glm::vec3 in;
        glm::vec3 point;
        glm::vec3 direction;
        glm::vec3 vector;
    } cases[] = {
        {"forward", {0, 0, 1}, {12, 2, -2}, {1, 0, 0}, {0.5f, 0, 0}},
        {"right", {1, 0, 0}, {11.5f, 2, -4}, {0, 0, -1}, {0, 0, -2}},
        {"up", {0, 2, 0}, {11.5f, 4, -2}, {0, 2, 0}, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(child.TransformPoint(c.in), c.point);
        ExpectNear(child.TransformDirection(c.in), c.direction);
        ExpectNear(child.TransformVector(c.in), c.vector);
        // Each inverse is fed the expected result and not the computed one, so two errors cannot
        // cancel out.
        ExpectNear(child.InverseTransformPoint(c.point), c.in);
        ExpectNear(child.InverseTransformDirection(c.direction), c.in);
        ExpectNear(child.InverseTransformVector(c.vector), c.in);
    }
    // The matrix must agree with InverseTransformPoint on the forward case. The 1 in w makes it a
    // point, so the offset counts.
    const glm::vec4 viaMatrix = child.worldToLocalMatrix() * glm::vec4(12, 2, -2, 1);
    ExpectNear(glm::vec3(viaMatrix), {0, 0, 1});
}

TEST_F(SceneTransform, FlatScaleInvertsToZeroNotInfinity) {
    // A scale of zero has no inverse, as dividing by it would give an infinity or a NaN. The
    // flattened axis has to come back as exactly zero.
    child.SetLocalScale({1, 0, 1});
    const glm::vec3 local = child.InverseTransformPoint({3, 7, 1});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_EQ(local.y, 0.0f);
}

TEST_F(SceneTransform, WorldValuesFollowWhenAnAncestorMoves) {
    Transform& grandchild = graph.CreateObject("Grandchild", &child).transform();
    grandchild.SetLocalPosition({0, 0, 1});
    // One unit along z is halved by the parent's scale and turned onto x: 10 + 0.5.
    ExpectNear(grandchild.position(), {10.5f, 0, 0});
    // Setting up has raised the flags, so they are lowered to show that the parent's move alone
    // raises them.
    grandchild.ClearChanged();
    child.ClearChanged();

    parent.SetLocalPosition({0, 5, 0});
    EXPECT_TRUE(child.hasChanged());
    // The flag goes up although no local value of the grandchild was touched, because its world
    // pose has moved.
    EXPECT_TRUE(grandchild.hasChanged());
    ExpectNear(grandchild.position(), {0.5f, 5, 0});

    // Once read, a second move reaches the subtree again.
    parent.SetLocalEulerAngles({0, 0, 0});
    // Without the quarter turn the half unit stays on z.
    ExpectNear(grandchild.position(), {0, 5, 0.5f});
    ExpectNear(grandchild.forward(), {0, 0, 1});
}

TEST_F(SceneTransform, SettingTheValuesItHasChangesNothing) {
    Transform& grandchild = graph.CreateObject("Grandchild", &child).transform();
    grandchild.SetLocalPosition({0, 0, 1});
    grandchild.SetLocalEulerAngles({0, 30, 0});
    grandchild.SetLocalScale({2, 2, 2});
    grandchild.position();
    child.ClearChanged();
    grandchild.ClearChanged();

    // Each setter has to compare before it raises the flags, here and in the subtree.
    child.SetLocalPosition(child.localPosition());
    child.SetLocalRotation(child.localRotation());
    child.SetLocalScale(child.localScale());
    EXPECT_FALSE(child.hasChanged());
    EXPECT_FALSE(grandchild.hasChanged());

    // A difference in one axis is enough, and it reaches the grandchild as well.
    child.SetLocalScale({1, 1, 2});
    EXPECT_TRUE(child.hasChanged());
    EXPECT_TRUE(grandchild.hasChanged());
}

TEST_F(SceneTransform, WorldSettersWorkThroughTheParent) {
    child.SetPosition({10, 0, 4});
    // The offset from the parent is (0, 0, 4). Undoing the quarter turn gives (-4, 0, 0), and
    // dividing by the x scale of 2 gives -2.
    ExpectNear(child.localPosition(), {-2, 0, 0});
    ExpectNear(child.position(), {10, 0, 4});
    child.SetEulerAngles({0, 90, 0});
    // The wanted world yaw is the parent's own, so nothing is left for the child.
    ExpectNear(child.localEulerAngles(), {0, 0, 0});
    child.SetPositionAndRotation({12, 0, 0}, QuatFromEulerDegrees({0, 0, 0}));
    ExpectNear(child.localPosition(), {0, 0, 4});  // the parent halves its z
    ExpectNear(child.forward(), {0, 0, 1});
}

TEST_F(SceneTransform, LookAtTurnsForwardToTheTarget) {
    // The child sits at (10, 0, 0), so the target lies straight along +Z, and the parent's turn
    // has to be undone to face it.
    child.LookAt({10, 0, 10});
    ExpectNear(child.forward(), {0, 0, 1});
    ExpectNear(child.up(), {0, 1, 0});
    const glm::quat before = child.rotation();
    // A target at its own position gives no direction to turn to, so the rotation must stay
    // exactly as it was.
    child.LookAt(child.position());
    EXPECT_EQ(child.rotation(), before);
}

TEST_F(SceneTransform, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& other = graph.CreateObject("Other").transform();
    other.SetLocalPosition({1, 2, 3});
    // Turned like the parent, so that the parent's uneven scale does not skew it.
    other.SetLocalEulerAngles({0, 90, 0});

    // Keeps the world pose by default. The local scale has to cancel the parent's (2, 1, 0.5),
    // which gives (0.5, 1, 2).
    other.SetParent(&parent);
    ExpectNear(other.position(), {1, 2, 3});
    ExpectNear(other.forward(), {1, 0, 0});
    ExpectNear(other.lossyScale(), {1, 1, 1});
    ExpectNear(other.localScale(), {0.5f, 1, 2});

    // With false the local values stay and the world pose jumps instead. For a root the two are
    // the same.
    other.SetParent(nullptr, false);
    ExpectNear(other.localScale(), {0.5f, 1, 2});
    ExpectNear(other.position(), other.localPosition());
    EXPECT_EQ(other.parent(), nullptr);
    EXPECT_EQ(other.gameObject().scene(), &graph.activeScene());
}

TEST_F(SceneTransform, SetParentRefusesCyclesAndLeavesTheTreeAsItWas) {
    Transform& grandchild = graph.CreateObject("Grandchild", &child).transform();
    // A descendant and the transform itself are both refused, and before any link is changed, as
    // the next checks show.
    EXPECT_THROW(parent.SetParent(&grandchild), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
    // Holds at any depth and not just for direct children.
    EXPECT_TRUE(grandchild.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(grandchild));
}

TEST_F(SceneTransform, SetParentMovesTheSubtreeToTheParentsScene) {
    Scene& other = graph.CreateScene("Other");
    GameObject& root = graph.CreateDetached("Root");
    graph.Attach(root, other);
    // The whole subtree changes scene with its top, and the old scene loses its only root.
    parent.SetParent(&root.transform());
    EXPECT_EQ(parent.gameObject().scene(), &other);
    EXPECT_EQ(child.gameObject().scene(), &other);
    EXPECT_TRUE(graph.activeScene().rootObjects().empty());

    // Becoming a root does not lead back to the active scene: it stays in the scene it is in,
    // behind the roots already there.
    parent.SetParent(nullptr);
    EXPECT_EQ(other.rootObjects().size(), 2u);
    EXPECT_EQ(other.rootObjects().back(), &parent.gameObject());
}

TEST_F(SceneTransform, SiblingIndexMovesWithinChildrenAndRoots) {
    Transform& second = graph.CreateObject("Second", &parent).transform();
    Transform& third = graph.CreateObject("Third", &parent).transform();
    // The children were Child, Second, Third. Moving the last to the front shifts the others back
    // by one.
    third.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(parent.GetChild(1), &child);
    EXPECT_EQ(second.GetSiblingIndex(), 2);
    third.SetSiblingIndex(99);  // clamps to the last place
    EXPECT_EQ(third.GetSiblingIndex(), 2);

    Transform& root = graph.CreateObject("Root").transform();
    EXPECT_EQ(root.GetSiblingIndex(), 1);
    // Clamps to the first place. Roots are ordered by the same call, through their scene's list,
    // so Parent moves from 0 to 1.
    root.SetSiblingIndex(-5);
    EXPECT_EQ(graph.activeScene().rootObjects().front(), &root.gameObject());
    EXPECT_EQ(parent.GetSiblingIndex(), 1);
}

TEST_F(SceneTransform, FindFollowsAPathOfNamesAndTriesEveryMatch) {
    // Two children named "Arm"; only the second has a "Hand".
    graph.CreateObject("Arm", &parent);
    Transform& arm = graph.CreateObject("Arm", &parent).transform();
    Transform& hand = graph.CreateObject("Hand", &arm).transform();
    // The first Arm matches but leads nowhere, so the search has to go back and try the next one.
    EXPECT_EQ(parent.Find("Arm/Hand"), &hand);
    EXPECT_EQ(parent.Find("Child"), &child);
    EXPECT_EQ(parent.Find("Arm/Foot"), nullptr);
    // An empty path finds nothing, not the transform itself.
    EXPECT_EQ(parent.Find(""), nullptr);
    EXPECT_EQ(&hand.root(), &parent);
}

}  // namespace
}  // namespace engine::scene_test
