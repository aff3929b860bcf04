/*
 * Checks how a camera maps between world, screen and viewport, how it builds rays, and which
 * camera counts as the main one of a graph. SetUp starts a runtime with a 1280 by 720 screen and
 * places a tilted camera, which the projection tests then use. Screen points are in pixels and
 * viewport points run from 0 to 1, and in both z is the distance in front of the camera. That
 * distance is what makes the way back to the world possible.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "RenderTestRuntime.h"

#include <glm/geometric.hpp>

namespace engine::render_test {
namespace {

class CameraTest : public RenderFixture {
protected:
    void SetUp() override {
        Start().screen.Resize(1280, 720);
        camera = &Object("Main Camera", {1, 6, -8}).AddComponent<Camera>();
        // Turned about two axes and away from the origin, so a swapped axis or a wrong sign is
        // likely to show in the results.
        camera->transform().SetEulerAngles({30, 20, 0});
    }

    // Owned by its object in the graph, not by the fixture, and no longer valid once a test has
    // destroyed that object.
    Camera* camera = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorldPointsComeBackFromTheScreenAndTheViewport) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, 1, 2}, {-4, 0.5f, 10}, {1, 6, 50}, {8, -2, 3}};
    for (const glm::vec3& world : points) {
        SCOPED_TRACE(testing::Message() << world.x << ", " << world.y << ", " << world.z);
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    }
}

TEST_F(CameraTest, APointAheadIsInTheMiddleAtItsDistance) {
    const glm::vec3 ahead = camera->transform().position() + camera->transform().forward() * 7.0f;
    // The middle of the 1280 by 720 screen is (640, 360), and z is the 7 units walked along
    // forward.
    ExpectNear(camera->WorldToScreenPoint(ahead), {640, 360, 7}, 1e-3f);
    ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7}, 1e-4f);
}

TEST_F(CameraTest, RightAndUpOfTheCameraAreRightAndUpOnTheScreen) {
    const Transform& pose = camera->transform();
    const glm::vec3 ahead = pose.position() + pose.forward() * 10.0f;
    const glm::vec3 right = camera->WorldToViewportPoint(ahead + pose.right());
    const glm::vec3 up = camera->WorldToViewportPoint(ahead + pose.up());
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-4f);
    EXPECT_GT(up.y, 0.5f);
    EXPECT_NEAR(up.x, 0.5f, 1e-4f);
}

TEST_F(CameraTest, TheRayThroughTheMiddleGoesAlongForwardFromTheNearPlane) {
    const Ray ray = camera->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, camera->transform().forward(), 1e-5f);
    // The ray starts on the near plane, 0.3 in front of the camera, not at the camera itself.
    ExpectNear(ray.origin, camera->transform().position() + camera->transform().forward() * 0.3f,
               1e-4f);

    // A ray through a corner is slanted, yet its direction must still have length 1. Any point
    // along it projects back to the same corner, which is tried 20 units out.
    const Ray corner = camera->ViewportPointToRay({1, 1, 0});
    EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
    const glm::vec3 along = camera->WorldToViewportPoint(corner.GetPoint(20));
    EXPECT_NEAR(along.x, 1.0f, 1e-4f);
    EXPECT_NEAR(along.y, 1.0f, 1e-4f);
}

TEST_F(CameraTest, TheScreenSizeAndFieldOfViewShapeTheProjection) {
    const glm::vec3 point(2, 1, 3);
    const glm::vec3 wide = camera->WorldToScreenPoint(point);
    // Only the width changes. The field of view is vertical, so the point keeps its height on the
    // screen.
    runtime().screen.Resize(640, 720);
    const glm::vec3 narrow = camera->WorldToScreenPoint(point);
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_NEAR(narrow.y, wide.y, 1e-3f);
    // Offsets are measured from the middle of each screen, 320 and 640 pixels.
    EXPECT_GT(std::abs(narrow.x - 320.0f) * 2.0f, std::abs(wide.x - 640.0f) * 0.99f);

    // Subtracting the middle leaves the offset that zooming magnifies; the middle itself stays in
    // place.
    const glm::vec3 before = camera->WorldToViewportPoint(point) - glm::vec3(0.5f, 0.5f, 0);
    camera->fieldOfView = 30.0f;
    const glm::vec3 zoomed = camera->WorldToViewportPoint(point) - glm::vec3(0.5f, 0.5f, 0);
    EXPECT_GT(std::abs(zoomed.y), std::abs(before.y) * 1.5f);
}

TEST_F(CameraTest, OutOfRangeValuesAreReportedWhenAwokenAndKeptUsable) {
    // Built detached, as a scene file is, so the values are in place before Awake.
    GameObject& authored = runtime().graph.CreateDetached("Authored");
    // Two values are out of range, but they are expected to give one warning for the camera, not
    // one each.
    Camera& broken = authored.AddComponent<Camera>();
    broken.nearClipPlane = -1.0f;
    broken.fieldOfView = 0.0f;
    runtime().graph.Attach(authored, runtime().graph.activeScene());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("camera on 'Authored'"), std::string::npos) << warnings[0];

    // A perspective projection divides by the tangent of half the field of view, which is zero for
    // an angle of 0. Finite results show that the raw value was not used.
    const glm::vec3 screen = broken.WorldToScreenPoint({0, 0, 5});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.z));
}

TEST_F(CameraTest, TheMainCameraIsTheOneNamedSoOrElseTheFirstEnabled) {
    GameObject& other = Object("Other Camera");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(runtime().graph), camera);

    // A disabled camera is passed over even if it has the name, so the choice falls to the first
    // enabled one and returns when the named one is enabled again.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(runtime().graph), &second);
    GameObject& third = Object("Third");
    third.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(runtime().graph), &second);

    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(runtime().graph), camera);
    runtime().graph.Destroy(camera->gameObject());
    runtime().graph.Destroy(other);
    runtime().graph.Destroy(third);
    // The frame carries out the pending destruction; with no camera left, the lookup gives null.
    runtime().loop.RunFrame(0.01);
    EXPECT_EQ(Camera::main(runtime().graph), nullptr);
}

TEST_F(CameraTest, CamerasOfAnotherGraphAreNotThisOnesMain) {
    Runtime other(RuntimeSettings{folder.path(), 2});
    EXPECT_EQ(Camera::main(other.graph), nullptr);
    // Not named as the main camera, so it is chosen as the first enabled one, and the lookup in
    // the first graph must not change.
    Camera& own = other.graph.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(other.graph), &own);
    EXPECT_EQ(Camera::main(runtime().graph), camera);
}

}  // namespace
}  // namespace engine::render_test
