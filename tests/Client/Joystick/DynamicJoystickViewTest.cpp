/*
 * Tests the dynamic joystick's view in two ways: by calling its pointer handlers directly, and by
 * loading it from a scene file. In both, the settings sit on the view first, and a frame must run
 * before the InputService is read, because the view's Init hands them over in that frame.
 */
#include "Client/Joystick/DynamicJoystickView.h"
#include "Client/RegisterGameComponents.h"
#include "JoystickTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Client {
namespace {

using joystick_test::JoystickTestWorld;

class DynamicJoystickViewTest : public ::testing::Test, protected JoystickTestWorld {};

TEST_F(DynamicJoystickViewTest, TheBaseFollowsAFingerBeyondTheThreshold) {
    DynamicJoystickView& view = MakeJoystick<DynamicJoystickView>();
    // The sign is dropped on the way to the service, so -1 acts as a threshold of one radius.
    view.moveThreshold = -1.0f;
    Frame();
    EXPECT_FLOAT_EQ(input->MoveThreshold(), 1.0f);

    view.OnPointerDown(At({0.0f, 0.0f}));
    // Read after the press, since a press itself moves the base under the finger.
    const glm::vec2 start = view.background->anchoredPosition();
    view.OnDrag(At({0.9f, 0.0f}));
    EXPECT_EQ(view.background->anchoredPosition(), start) << "within the threshold";

    // 1.5 radii out: the base moves the 0.5 radii beyond the threshold (a radius is 50 units).
    view.OnDrag(At({0.0f, 1.5f}));
    // The threshold is 1 radius, so 1.5 - 1 = 0.5 radii, and 0.5 x 50 = 25 units upwards.
    EXPECT_VEC2_NEAR(view.background->anchoredPosition(), start + glm::vec2(0.0f, 25.0f));
    // The push is past the rim, so it reads as length 1 and the knob sits a full radius, 50 units,
    // from the base's centre.
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.0f, 1.0f));
    EXPECT_VEC2_NEAR(view.handle->anchoredPosition(), glm::vec2(0.0f, 50.0f));
}

TEST_F(DynamicJoystickViewTest, ASceneFileAuthorsTheStick) {
    // The loader looks component types up by the names in the file, so they must be registered
    // before the scene is loaded.
    RegisterGameComponents(runtime.registry);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "beach-dynamic-joystick.json";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before LoadScene reads it. The stick refers to "base" and "knob", which are declared further
    // down, among its own children.
    std::ofstream(file) << R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}],
        "children": [{"name": "Stick", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}},
            {"type": "DynamicJoystickView", "fields": {
                "noGraphicMode": true, "handleRange": 0.5, "deadZone": 0.2, "axisOptions": 2,
                "snapX": true, "snapY": true, "moveThreshold": 1.5,
                "background": {"ref": "base"}, "handle": {"ref": "knob"}}}],
            "children": [{"id": "base", "name": "Base",
                          "components": [{"type": "RectTransform"}, {"type": "Image"}],
                          "children": [{"id": "knob", "name": "Knob",
                                        "components": [{"type": "RectTransform"}]}]}]}]}]})";
    runtime.scenes.LoadScene(file.string());
    std::filesystem::remove(file);
    Frame();

    EXPECT_FLOAT_EQ(input->HandleRange(), 0.5f);
    EXPECT_FLOAT_EQ(input->DeadZone(), 0.2f);
    // The file's axisOptions of 2 stands for Vertical.
    EXPECT_EQ(input->AxisOptions(), AxisOptions::Vertical);
    EXPECT_TRUE(input->SnapX());
    EXPECT_TRUE(input->SnapY());
    EXPECT_FLOAT_EQ(input->MoveThreshold(), 1.5f);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    const engine::GameObject* stick = runtime.graph.Find("Stick");
    // An assertion that ends the test, because the next line dereferences the pointer.
    ASSERT_NE(stick, nullptr);
    const DynamicJoystickView& view = *stick->GetComponent<DynamicJoystickView>();
    ASSERT_NE(view.background, nullptr);
    EXPECT_EQ(view.background->gameObject().name(), "Base");
    EXPECT_FALSE(view.background->gameObject().activeSelf()) << "hidden at Init";
    EXPECT_EQ(view.handle->gameObject().name(), "Knob");
}

}  // namespace
}  // namespace Client
