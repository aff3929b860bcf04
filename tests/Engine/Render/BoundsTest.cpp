/*
 * Checks axis-aligned bounding boxes, first on their own and then as mesh renderers report them
 * for their shapes. Expected corners are worked out by hand from position, rotation and scale, and
 * ExpectBox compares them axis by axis. The renderer tests need Start before they place objects,
 * and they read the bounds again after a move without any refresh call.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/MeshRenderer.h"
#include "RenderTestRuntime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render_test {
namespace {

// The tolerance takes up the rounding that rotations bring in; the streamed text tells which side
// and axis failed.
void ExpectBox(const Bounds& bounds, const glm::vec3& min, const glm::vec3& max) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.min()[axis], min[axis], 1e-4f) << "min, axis " << axis;
        EXPECT_NEAR(bounds.max()[axis], max[axis], 1e-4f) << "max, axis " << axis;
    }
}

TEST(BoundsTest, MinAndMaxInEitherOrderMakeTheSameBoxThatGrowsToTakeInPoints) {
    // The corners are sorted on each axis separately: here x and y come in high to low, z low to
    // high.
    Bounds box = Bounds::FromMinMax({1, 5, -2}, {-1, 3, 2});
    ExpectBox(box, {-1, 3, -2}, {1, 5, 2});
    // A point exactly on the corner counts as inside.
    EXPECT_TRUE(box.Contains({1, 5, 2}));
    EXPECT_FALSE(box.Contains({1.01f, 5, 2}));
    // Only the sides that fall short move: x max goes from 1 to 4 and y min from 3 to 0, while z
    // already contains 0.
    box.Encapsulate({4, 0, 0});
    ExpectBox(box, {-1, 0, -2}, {4, 5, 2});
}

TEST(BoundsTest, ATurnedBoxGrowsToHoldItsCorners) {
    const Bounds unit{glm::vec3(0.0f), glm::vec3(0.5f)};
    const glm::mat4 turned = glm::mat4_cast(QuatFromEulerDegrees({0, 45, 0}));
    // The corners of the unit box are sqrt(0.5 * 0.5 + 0.5 * 0.5), about 0.707, from the y axis,
    // and a turn of 45 degrees puts them on x and z. The height stays at 0.5.
    const float half = std::sqrt(0.5f);
    ExpectBox(unit.Transformed(turned), {-half, -0.5f, -half}, {half, 0.5f, half});
}

class MeshRendererBoundsTest : public RenderFixture {};

TEST_F(MeshRendererBoundsTest, EachShapeFollowsItsObjectsPositionRotationAndScale) {
    Start();
    struct Case {
        PrimitiveShape shape;
        glm::vec3 position, euler, scale, min, max;
    };
    // Unscaled, the box is 1 on each side, and the cylinder is 2 tall with radius 0.5. The cone is
    // 1 tall and centred, so a scale of 3 at y = 1 spans -0.5 to 2.5. The plane has no thickness,
    // whatever its y scale.
    const Case cases[] = {
        {PrimitiveShape::Box,
         {2, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {1.5f, -0.5f, -0.5f},
         {2.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Box, {0, 1, 0}, {0, 0, 0}, {4, 2, 0.5f}, {-2, 0, -0.25f}, {2, 2, 0.25f}},
        {PrimitiveShape::Sphere, {0, 0, 3}, {0, 0, 0}, {2, 2, 2}, {-1, -1, 2}, {1, 1, 4}},
        {PrimitiveShape::Cylinder,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        // Lying down: the capsule's length turns onto x.
        {PrimitiveShape::Capsule,
         {0, 0.5f, 0},
         {0, 0, 90},
         {1, 1, 1},
         {-1, 0, -0.5f},
         {1, 1, 0.5f}},
        {PrimitiveShape::Plane, {0, 0, 0}, {0, 0, 0}, {10, 1, 4}, {-5, 0, -2}, {5, 0, 2}},
        {PrimitiveShape::Cone,
         {1, 1, 1},
         {0, 0, 0},
         {1, 3, 1},
         {0.5f, -0.5f, 0.5f},
         {1.5f, 2.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveShapeName(c.shape));
        GameObject& object = Object("Shape", c.position);
        object.transform().SetEulerAngles(c.euler);
        object.transform().SetLocalScale(c.scale);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.shape = c.shape;
        ExpectBox(renderer.bounds(), c.min, c.max);
    }
}

TEST_F(MeshRendererBoundsTest, AChildsBoundsTakeItsParentsPoseAndChangeWhenItMoves) {
    Start();
    GameObject& parent = Object("Parent", {10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = runtime().graph.CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    MeshRenderer& renderer = child.AddComponent<MeshRenderer>();
    // The parent's scale also stretches the child's offset: the centre is at 10 + 2 * 1 = 12, and
    // the half size of 0.5 becomes 1.
    ExpectBox(renderer.bounds(), {11, -1, -1}, {13, 1, 1});

    // Moves the child's centre to (2, 5, 0) without touching the child, so bounds kept from the
    // first call would fail here.
    parent.transform().SetPosition({0, 5, 0});
    ExpectBox(renderer.bounds(), {1, 4, -1}, {3, 6, 1});
}

}  // namespace
}  // namespace engine::render_test
