/*
 * Checks that a shown money label takes the camera's viewing direction rather than its owner's
 * heading. The camera is found through a CameraRef, and the label hangs under an owner that is
 * turned before each frame.
 */
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/MoneyIndicationModule/Systems/MoneyIndicationRotationSystem.h"
#include "Engine/Render/Camera.h"
#include "MoneyIndicationTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using MoneyIndicationRotationSystemTest = MoneyIndicationTestWorld;

TEST_F(MoneyIndicationRotationSystemTest, AShownLabelLooksAlongTheCameraWhicheverWayItsOwnerFaces) {
    const Thing camera = Object("Camera");
    camera.object->transform().SetEulerAngles({50.0f, 20.0f, 0.0f});
    world->GetPool<CameraRef>().Add(camera.entity).instance =
        &camera.object->AddComponent<engine::Camera>();
    const glm::vec3 view = camera.object->transform().forward();
    const Label label = MakeLabel(1.0f);
    Credit(kCash, 5);
    for (const float facing : {90.0f, 200.0f}) {
        label.owner.object->transform().SetEulerAngles({0.0f, facing, 0.0f});
        Frame();
        // For unit vectors, a dot product above 0.9999 leaves less than about 0.82 degrees between
        // them.
        EXPECT_GT(glm::dot(Placed(label).forward(), view), 0.9999f) << facing;
    }
}

}  // namespace
}  // namespace Client
