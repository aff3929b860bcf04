#include "Engine/Math/Rotation.h"
#include "Engine/Scene/ConstantMotion.h"
#include "Engine/Scene/RegisterSceneComponents.h"
#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

namespace engine::scene_test {
namespace {

class SceneConstantMotion : public SceneGraphFixture {
protected:
    SceneConstantMotion() { RegisterSceneComponents(registry); }
};

TEST_F(SceneConstantMotion, IsRegisteredWithItsFields) {
    const ComponentType* type = registry.Find("ConstantMotion");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("velocity"), nullptr);
    EXPECT_NE(type->FindField("angularVelocity"), nullptr);
}

TEST_F(SceneConstantMotion, MovesInWorldSpaceAndTurnsAboutItsOwnAxes) {
    // Under a parent turned a quarter right, so that world and local axes differ.
    GameObject& parent = graph.CreateObject("Parent");
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject& mover = graph.CreateObject("Mover", &parent.transform());
    mover.transform().SetLocalEulerAngles({90, 0, 0});  // pitched down: own Y is world X
    ConstantMotion& motion = mover.AddComponent<ConstantMotion>();
    motion.velocity = {0, 0, 2};
    motion.angularVelocity = {0, 90, 0};

    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.25);
    }
    const glm::vec3 position = mover.transform().position();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.z, 2.0f, 1e-4f);
    // Facing down, then a quarter turn about its own up (world +X): facing back.
    const glm::vec3 forward = mover.transform().forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
    EXPECT_NEAR(mover.transform().up().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::scene_test
