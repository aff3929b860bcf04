/*
 * Runs the UI through the engine's own entry points instead of calling it piece by piece. One test
 * plays a scripted drag through the headless driver and reads what a PointerRecorder heard;
 * another checks that a scene graph accepts a single UiSystem. The fixture writes a scene file,
 * loads it through the component registry and runs one frame, after which its test compares
 * fields, layout, resolved references and the draw list with the authored values.
 */
#include "Engine/App/HeadlessDriver.h"
#include "Engine/App/Runtime.h"
#include "Engine/Input/InputScript.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/RegisterUiComponents.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiSystem.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine::ui {
namespace {

using ui_test::Layout;
using ui_test::PointerRecorder;

TEST(UiSystemTest, AScriptedDragThroughTheHeadlessDriverReachesTheDraggedElement) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    GameObject& canvas = runtime.graph.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& stick = runtime.graph.CreateObject("Stick", &canvas.transform());
    // A centred 256x144 element on the 1280x720 screen covers x 512 to 768 and y 288 to 432. The
    // script's first two positions, (640, 360) and (704, 360), fall inside it, and (1216, 648)
    // falls outside.
    stick.AddComponent<RectTransform>().SetSizeDelta({256, 144});
    stick.AddComponent<Image>();
    auto& recorder = stick.AddComponent<PointerRecorder>();

    InputScript script = InputScript::Parse(R"([
        { "time": 0.1, "event": "pointerDown", "x": 0.5, "y": 0.5, "pointer": 1 },
        { "time": 0.2, "event": "pointerDrag", "x": 0.55, "y": 0.5, "pointer": 1 },
        { "time": 0.3, "event": "pointerDrag", "x": 0.95, "y": 0.9, "pointer": 1 },
        { "time": 0.4, "event": "pointerUp", "x": 0.95, "y": 0.9, "pointer": 1 },
        { "time": 0.4, "event": "keyDown", "key": "Space" }
    ])"_json,
                                            "drag.json");
    // Twelve steps of 0.05 s make 0.6 s, which leaves room after the last scripted events at 0.4
    // s.
    HeadlessDriver driver(runtime, 0.05);
    driver.SetInputScript(&script);
    driver.Run(12);

    // The recorder also hears clicks, so the exact list shows that a release away from the pressed
    // element gives an "up" but no "click".
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"down", "drag", "drag", "up"}));
    const auto& heard = recorder.heard;
    EXPECT_EQ(heard[0].data.pointerId, 1);
    EXPECT_EQ(heard[0].data.position, glm::vec2(640, 360));
    // The script uses fractions of the screen: (0.55 - 0.5) * 1280 = 64 pixels.
    EXPECT_EQ(heard[1].data.delta, glm::vec2(64, 0));
    EXPECT_EQ(heard[2].data.position, glm::vec2(1216, 648));
    // Nothing lies under the pointer here, yet the drag still arrives, because it goes to the
    // element that took the press.
    EXPECT_EQ(heard[2].data.hovered, nullptr);
    EXPECT_EQ(heard[3].data.pressPosition, glm::vec2(640, 360));
    EXPECT_TRUE(runtime.keyboard.IsDown(Key::Space));
    EXPECT_TRUE(script.finished());
}

TEST(UiSystemTest, OneUiSystemPerGraph) {
    test_support::BareWorld world;
    Screen screen;
    UiSystem ui(world.graph, screen);
    EXPECT_EQ(UiSystem::Of(world.graph), &ui);
    // The second system is refused while the first one is alive on the same graph.
    EXPECT_THROW(UiSystem(world.graph, screen), std::logic_error);
}

// A scene file authoring every UI component, read through the registry.
class UiSceneFileTest : public ::testing::Test {
protected:
    // The order matters: the file must exist before it is loaded, the component types must be
    // registered before the loader meets their names, and one frame must run before the test reads
    // layout results.
    void SetUp() override {
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "Hud.json") << R"({
          "objects": [{
            "name": "Hud",
            "components": [
              { "type": "Canvas", "fields": { "sortingOrder": 2 } },
              { "type": "CanvasScaler", "fields": { "uiScaleMode": 1,
                "referenceResolution": [640, 360], "matchWidthOrHeight": 1 } },
              { "type": "CanvasGroup", "fields": { "alpha": 0.5, "interactable": false } }
            ],
            "children": [
              { "name": "Row", "id": "row",
                "components": [
                  { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "anchoredPosition": [0, -10], "sizeDelta": [-20, 40] } },
                  { "type": "HorizontalLayoutGroup", "fields": { "spacing": 5,
                    "childAlignment": 4, "childForceExpandWidth": false } }
                ],
                "children": [
                  { "name": "Check", "id": "check", "components": [
                    { "type": "Image", "fields": { "color": [0, 1, 0, 1], "sprite": "sprites/Tick",
                      "type": 1, "fillMethod": 4, "fillAmount": 0.25 } } ] },
                  { "name": "Label", "components": [
                    { "type": "Text", "fields": { "text": "Cash", "fontSize": 18, "alignX": 0 } } ] },
                  { "name": "Sound", "components": [
                    { "type": "Toggle", "fields": { "isOn": false, "graphic": { "ref": "check" } } } ] },
                  { "name": "Volume", "components": [
                    { "type": "Slider", "fields": { "minValue": 1, "maxValue": 5, "value": 9,
                      "wholeNumbers": true, "fillRect": { "ref": "fill" } } } ],
                    "children": [ { "name": "Fill", "id": "fill",
                                    "components": [ { "type": "RectTransform" } ] } ] },
                  { "name": "Buy", "components": [
                    { "type": "Button", "fields": { "interactable": false } } ] }
                ]
              }
            ]
          }]
        })";
        runtime = std::make_unique<Runtime>(RuntimeSettings{root, 1});
        RegisterUiComponents(runtime->registry);
        runtime->graph.SetActiveScene(runtime->scenes.LoadScene("scenes/Hud"));
        runtime->loop.RunFrame(1.0 / 60.0);
    }

    // The named object must exist and carry a T, since both pointers are dereferenced without a
    // null test.
    template <class T>
    T& Get(const char* name) {
        return *runtime->graph.Find(name)->GetComponent<T>();
    }

    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "ui_scene_file";
    std::unique_ptr<Runtime> runtime;
};

TEST_F(UiSceneFileTest, EveryFieldIsReadAndTheCanvasIsLaidOutAndDrawn) {
    const Canvas& canvas = Get<Canvas>("Hud");
    EXPECT_EQ(canvas.sortingOrder, 2);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);  // 720 / 360
    const RectTransform& row = Get<RectTransform>("Row");
    // The canvas is 1280 / 2 = 640 units wide and the row stretches across it, so its width is 640
    // - 20 = 620. Vertically the anchors coincide, which leaves the 40 of sizeDelta. The rect is
    // relative to the pivot at the top centre, hence x = -0.5 * 620 = -310 and y = -40.
    EXPECT_EQ(row.rect(), (Rect{-310, -40, 620, 40}));
    EXPECT_EQ(row.anchoredPosition(), glm::vec2(0, -10));
    EXPECT_FLOAT_EQ(Get<HorizontalLayoutGroup>("Row").spacing, 5);

    const Image& check = Get<Image>("Check");
    EXPECT_EQ(check.sprite, "sprites/Tick");
    // Scene files hold enums as numbers: type 1 reads back as Filled, fillMethod 4 as Radial360
    // and, below, alignX 0 as Left.
    EXPECT_EQ(check.type, ImageType::Filled);
    EXPECT_EQ(check.fillMethod, FillMethod::Radial360);
    EXPECT_FALSE(check.enabled());  // the toggle is off
    EXPECT_EQ(Get<Text>("Label").text, "Cash");
    EXPECT_EQ(Get<Text>("Label").alignX, TextAlignX::Left);
    // The file's "ref" names an object id; loading turns it into a pointer to the component of the
    // field's type on that object.
    EXPECT_EQ(Get<Toggle>("Sound").graphic, &check);
    const Slider& volume = Get<Slider>("Volume");
    // The authored 9 is clamped to maxValue.
    EXPECT_FLOAT_EQ(volume.value(), 5);
    EXPECT_EQ(volume.fillRect, &Get<RectTransform>("Fill"));
    // At the maximum the slider's fraction is (5 - 1) / (5 - 1) = 1, so the fill reaches the far
    // end.
    EXPECT_EQ(volume.fillRect->anchorMax(), glm::vec2(1, 1));
    EXPECT_FALSE(Get<Button>("Buy").interactable);
    EXPECT_FALSE(Get<Toggle>("Sound").IsInteractable());  // the canvas group says no

    UiDrawList list;
    CollectUiDrawList(runtime->graph, runtime->screen, list);
    ASSERT_EQ(list.commands.size(), 1u);  // the label: the check mark is off
    const DrawCommand& label = list.commands[0];
    EXPECT_EQ(label.text, "Cash");
    // The canvas group's alpha of 0.5 carries down to the label's colour.
    EXPECT_FLOAT_EQ(label.color.w, 0.5f);
    // Draw commands are in screen pixels: font size 18 times the scale factor 2.
    EXPECT_FLOAT_EQ(label.fontSize, 36);
}

}  // namespace
}  // namespace engine::ui
