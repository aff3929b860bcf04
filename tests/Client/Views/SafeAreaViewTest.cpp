/*
 * Checks how a panel's anchors follow the screen's safe area, including simulated phones, axes
 * that need not conform, bad areas and flags read from a scene file. The fixture owns a runtime
 * with a notched screen and a canvas, and listens to the log to collect each area that a view
 * reports. Tests change the screen and run a frame, or call the view directly, then compare the
 * anchors with the area divided by the screen's size. The simulated device is shared by all views,
 * so it is put back after each test.
 */
#include "Client/RegisterGameComponents.h"
#include "Client/Views/SafeAreaView.h"
#include "Engine/App/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Support/DebugRun.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Client {
namespace {

using engine::Rect;
using engine::ScreenOrientation;
using engine::ui::RectTransform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A 1280x720 screen with a 100-pixel notch on the left, and a canvas to put panels on.
class SafeAreaViewTest : public ::testing::Test {
protected:
    SafeAreaViewTest() {
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        canvas.AddComponent<engine::ui::Canvas>();
        runtime.screen.safeArea = kNotched;
        // The listener holds a pointer to the fixture, so the destructor must remove it before the
        // fixture goes.
        infoListener_ =
            engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
                // Other messages of the runtime share the log; only the views' own reports are
                // counted.
                if (level == engine::LogLevel::Info && text.starts_with("New safe area")) {
                    applied.emplace_back(text);
                }
            });
    }
    ~SafeAreaViewTest() override {
        engine::RemoveLogListener(infoListener_);
        // The device is static state and outlives the fixture; left set, it would change the areas
        // of the tests that follow.
        SafeAreaView::SetSim(SimDevice::None);
    }

    // A panel whose view logs each area it applies; the first is applied as it is created.
    SafeAreaView& MakePanel(const std::string& name = "Panel") {
        engine::GameObject& object = runtime.graph.CreateObject(name, &canvas.transform());
        // The rectangle must be there before the view is added, because the view applies its first
        // area to it during creation.
        RectTransform::Require(object);
        SafeAreaView& view = object.AddComponent<SafeAreaView>();
        view.logging = true;
        return view;
    }
    static RectTransform& PanelOf(SafeAreaView& view) {
        return *view.gameObject().GetComponent<RectTransform>();
    }
    void Frame() { runtime.loop.RunFrame(1.0 / 60.0); }

    // 100 + 1180 = 1280: the area reaches the right edge and only the left side is cut.
    static constexpr Rect kNotched{100.0f, 0.0f, 1180.0f, 720.0f};

    test_support::LogCapture log;
    // The order matters: the log capture above is built first and outlives the runtime, and the
    // canvas below is created in this runtime's graph.
    engine::Runtime runtime{test_support::DebugRunSettings(BEACH_TEST_DATA_DIR)};
    engine::GameObject& canvas = runtime.graph.CreateObject("Canvas");
    std::vector<std::string> applied;

private:
    int infoListener_ = 0;
};

TEST_F(SafeAreaViewTest, TheFirstRefreshAppliesTheAreaAtCreation) {
    SafeAreaView& view = MakePanel();
    // The log flag is set after creation, so the first area was applied silently.
    EXPECT_TRUE(applied.empty());
    // The lower anchor is the area's corner over the screen's size: 100 / 1280 = 0.078125.
    EXPECT_EQ(PanelOf(view).anchorMin(), glm::vec2(100.0f / 1280.0f, 0.0f));
    EXPECT_EQ(PanelOf(view).anchorMax(), glm::vec2(1.0f, 1.0f));

    Frame();
    EXPECT_TRUE(applied.empty()) << "nothing changed";
}

TEST_F(SafeAreaViewTest, ANewAreaOrAnOrientationChangeAloneAppliesAgain) {
    SafeAreaView& view = MakePanel();
    Frame();
    runtime.screen.safeArea = {0.0f, 40.0f, 1280.0f, 640.0f};
    Frame();
    EXPECT_THAT(applied, ElementsAre("New safe area applied to Panel: x=0, y=40, w=1280, h=640 "
                                     "on full extents w=1280, h=720"));
    EXPECT_EQ(PanelOf(view).anchorMin(), glm::vec2(0.0f, 40.0f / 720.0f));
    // The upper edge is 40 + 640 = 680 of 720 pixels.
    EXPECT_EQ(PanelOf(view).anchorMax(), glm::vec2(1.0f, 680.0f / 720.0f));

    // The area itself stays the same here, so the second report can come only from the
    // orientation; the frame after it adds none.
    runtime.screen.orientation = ScreenOrientation::LandscapeRight;
    Frame();
    EXPECT_EQ(applied.size(), 2u);
    Frame();
    EXPECT_EQ(applied.size(), 2u);
}

TEST_F(SafeAreaViewTest, APanelThatNeedNotConformIsStretchedOverTheScreen) {
    SafeAreaView& view = MakePanel();
    view.conformX = false;
    view.conformY = false;
    view.ApplySafeArea({100.0f, 30.0f, 1000.0f, 600.0f});
    EXPECT_EQ(PanelOf(view).anchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(PanelOf(view).anchorMax(), glm::vec2(1.0f, 1.0f));
    // An axis that need not conform is replaced before logging, so the message shows 0 and 1280,
    // not the 100 and 1000 passed in.
    EXPECT_THAT(applied, ElementsAre(HasSubstr(": x=0, y=0, w=1280, h=720 on")));

    view.conformY = true;
    // Only the vertical axis conforms now: 36 / 720 = 0.05 and (36 + 648) / 720 = 0.95, while x
    // still spans the screen.
    view.ApplySafeArea({100.0f, 36.0f, 1000.0f, 648.0f});
    EXPECT_EQ(PanelOf(view).anchorMin(), glm::vec2(0.0f, 0.05f));
    EXPECT_EQ(PanelOf(view).anchorMax(), glm::vec2(1.0f, 0.95f));
}

TEST_F(SafeAreaViewTest, AnAreaBelowZeroOrAScreenWithoutSizeLeavesTheAnchors) {
    SafeAreaView& view = MakePanel();
    const glm::vec2 min = PanelOf(view).anchorMin();
    // A left edge of -10 would give an anchor below zero, and the view keeps the old anchors
    // instead.
    view.ApplySafeArea({-10.0f, 0.0f, 1280.0f, 720.0f});
    EXPECT_EQ(PanelOf(view).anchorMin(), min);

    // With no width, 0 / 0 would not be a number, so again nothing may reach the anchors.
    runtime.screen.width = 0;
    view.ApplySafeArea({0.0f, 0.0f, 0.0f, 720.0f});
    EXPECT_EQ(PanelOf(view).anchorMin(), min);
    EXPECT_EQ(applied.size(), 2u) << "both are still logged";
}

TEST_F(SafeAreaViewTest, AnObjectWithoutARectangleIsLoggedAndRemoved) {
    // Unlike MakePanel, this adds no rectangle before the view.
    runtime.graph.CreateObject("Loose").AddComponent<SafeAreaView>();
    Frame();
    EXPECT_THAT(log.errors,
                ElementsAre("Cannot apply safe area - no RectTransform found on Loose"));
    // The whole object is gone from the graph after the frame, not just its view.
    EXPECT_EQ(runtime.graph.Find("Loose"), nullptr);
}

TEST_F(SafeAreaViewTest, ASimulatedPhoneGivesItsAreaForTheScreensShape) {
    SafeAreaView& view = MakePanel();
    const struct {
        SimDevice device;
        int width, height;
        Rect expected;
    } cases[] = {
        {SimDevice::iPhoneX, 1000, 2000, {0.0f, 0.04187192f * 2000, 1000.0f, 0.9039409f * 2000}},
        {SimDevice::iPhoneXsMax,
         2000,
         1000,
         {0.04910714f * 2000, 0.050724637f * 1000, 0.90178573f * 2000, 0.9492754f * 1000}},
        {SimDevice::Pixel3XL_LSL, 2000, 1000, {0.0f, 0.0f, 0.94222975f * 2000, 1000.0f}},
        {SimDevice::Pixel3XL_LSR,
         1000,
         1000,
         {0.05777027f * 1000, 0.0f, 0.94222975f * 1000, 1000.0f}},
        {SimDevice::None, 1000, 2000, kNotched},
    };
    // Expected areas are fractions of the screen: on a 2000-pixel width, 0.94222975 gives about
    // 1884.5. With no device chosen the screen's own area comes back unscaled, whatever the size.
    // The area is asked for directly, so no frame is needed.
    for (const auto& c : cases) {
        SafeAreaView::SetSim(c.device);
        runtime.screen.width = c.width;
        runtime.screen.height = c.height;
        const Rect area = view.GetSafeArea();
        EXPECT_FLOAT_EQ(area.x, c.expected.x) << static_cast<int>(c.device);
        EXPECT_FLOAT_EQ(area.y, c.expected.y) << static_cast<int>(c.device);
        EXPECT_FLOAT_EQ(area.width, c.expected.width) << static_cast<int>(c.device);
        EXPECT_FLOAT_EQ(area.height, c.expected.height) << static_cast<int>(c.device);
    }
}

TEST_F(SafeAreaViewTest, ASceneFileAuthorsTheFlags) {
    // The component types must be registered before the scene is loaded, since the file refers to
    // them by name.
    RegisterGameComponents(runtime.registry);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "beach-safe-area.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(file) << R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}],
        "children": [{"name": "Top Bar", "components": [{"type": "RectTransform"},
            {"type": "SafeAreaView", "fields": {"conformX": false, "logging": true}}]}]}]})";
    runtime.scenes.LoadScene(file.string());
    std::filesystem::remove(file);

    // The first area is logged this time, because the file's flags are set before the view applies
    // it. The notch's 100 is missing from x since conformX is false.
    EXPECT_THAT(applied, ElementsAre("New safe area applied to Top Bar: x=0, y=0, w=1280, h=720 "
                                     "on full extents w=1280, h=720"));
    const SafeAreaView& view = *runtime.graph.Find("Top Bar")->GetComponent<SafeAreaView>();
    EXPECT_FALSE(view.conformX);
    // The file does not mention this flag, so it keeps its default.
    EXPECT_TRUE(view.conformY);
}

}  // namespace
}  // namespace Client
