/*
 * Checks how the camera rig trails its target: each frame it covers a share of the gap to the
 * player's position plus the offset, and its rotation stays untouched. The fixture places the rig
 * and the player before it puts CameraSystem to use, and the tests then move the player or change
 * the settings between frames of 0.1 s.
 */
#include "../../ECS/Systems/PlayerTestWorld.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/CameraModule/Components/CameraTarget.h"
#include "Client/Features/CameraModule/Systems/CameraSystem.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"

#include <stdexcept>

namespace Client {
namespace {

// A camera rig tilted down at (0, 10, -10), trailing the player by (0, 8, -6).
class CameraSystemTest : public PlayerTestWorld {
protected:
    CameraSystemTest() {
        engine::GameObject* object = nullptr;
        rig = Entity("Camera Rig", {0, 10, -10}, &object);
        object->transform().SetRotation(kTilt);
        world->GetPool<CameraRef>().Add(rig).instance = &object->AddComponent<engine::Camera>();
        CameraSettings& settings = world->GetPool<CameraSettings>().Add(rig);
        settings.offset = {0, 8, -6};
        settings.acceleration = 5.0f;
        player = Entity("Player", {2, 0, 4}, nullptr);
        world->GetPool<CameraTarget>().Add(player);
        Use<CameraSystem>();
    }
    CameraSettings& Settings() { return world->GetPool<CameraSettings>().Get(rig); }
    glm::vec3 RigPosition() { return TransformOf(rig).position(); }

    // Set before the constructor's body runs, which already turns the rig by it.
    const glm::quat kTilt = engine::QuatFromEulerDegrees({40, 0, 0});
    int rig = -1;
    int player = -1;
};

// Compares by distance, so the tolerance covers all three axes together.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << "," << actual.y << "," << actual.z;
}

TEST_F(CameraSystemTest, ClosesAShareOfTheGapEachFrameAndKeepsItsAngle) {
    // The share is acceleration times frame time, 5 * 0.1 = 0.5, and the goal is (2, 0, 4) + (0,
    // 8, -6).
    Frame(0.1f);  // half of the way to (2, 8, -2)
    ExpectNear(RigPosition(), {1, 9, -6});
    // The fixture never sets the target; the system has found it through CameraTarget.
    EXPECT_EQ(Settings().target, &TransformOf(player));
    Frame(0.1f);
    ExpectNear(RigPosition(), {1.5f, 8.5f, -4});

    TransformOf(player).SetPosition({4, 0, 4});
    Frame(0.1f);
    // The goal is now (4, 8, -2), and half of the way there from (1.5, 8.5, -4) gives this point.
    ExpectNear(RigPosition(), {2.75f, 8.25f, -3});
    EXPECT_NEAR(glm::dot(TransformOf(rig).rotation(), kTilt), 1.0f, 1e-6f) << "never turned";
}

TEST_F(CameraSystemTest, TheFollowShareIsKeptWithinZeroAndOne) {
    Settings().acceleration = 100.0f;
    Frame(0.1f);
    // 100 * 0.1 = 10 is cut to 1, so the rig lands on its goal and does not shoot past it.
    ExpectNear(RigPosition(), {2, 8, -2});
    Settings().acceleration = -5.0f;
    TransformOf(player).SetPosition({6, 0, 0});
    Frame(0.1f);
    // -5 * 0.1 is raised to 0. The player has moved, so a negative share would have pushed the rig
    // away from the new goal.
    ExpectNear(RigPosition(), {2, 8, -2});
}

TEST_F(CameraSystemTest, ATargetWithoutATransformIsABrokenLink) {
    world->GetPool<Gannet::TransformRef>().Get(player).instance = nullptr;
    EXPECT_THROW(Frame(0.1f), std::logic_error);
}

}  // namespace
}  // namespace Client
