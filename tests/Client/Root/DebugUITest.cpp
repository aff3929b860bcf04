/*
 * Checks a debug overlay under both settings of the process-wide debug flag. With the flag off,
 * its object is gone within two frames and no command or log line is left; with it on, the labels
 * show the frame rate and the version, and console commands hide and show them. The fixture builds
 * the overlay in code, so each test sets the flag before making it. Log lines are gathered through
 * a listener instead of going to the terminal.
 */
#include "Client/RegisterGameComponents.h"
#include "Client/Root/DebugUI.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Client {
namespace {

using ::testing::IsEmpty;

// The overlay made in code, with its two labels under it.
class DebugUITest : public ::testing::Test {
protected:
    DebugUITest() {
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        RegisterGameComponents(runtime.registry);
    }
    ~DebugUITest() override {
        // The listener holds `this`, and `lines` is destroyed before `runtime`, so it has to go
        // here: a line logged while the runtime shuts down would otherwise reach a dead vector.
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        // The flag outlives the fixture, so the false set by the release test is put back to true.
        Gannet::GNDebug::SetDebug(true);
    }

    DebugUI& MakeOverlay() {
        engine::GameObject& object = runtime.graph.CreateObject("Debug UI");
        DebugUI& overlay = object.AddComponent<DebugUI>();
        overlay.fpsLabel = &Label("FPS Label", object);
        overlay.versionLabel = &Label("Version Label", object);
        return overlay;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.loop.RunFrame(1.0 / 60.0);
        }
    }

    engine::Runtime runtime{engine::RuntimeSettings{BEACH_ASSETS_DIR, 1}};
    std::vector<std::string> lines;

private:
    engine::ui::Text& Label(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& label = runtime.graph.CreateObject(name, &parent.transform());
        label.AddComponent<engine::ui::RectTransform>();
        return label.AddComponent<engine::ui::Text>();
    }

    int listener_ = 0;
};

TEST_F(DebugUITest, AReleaseRunRemovesTheOverlayAtItsStartAndLogsNothing) {
    Gannet::GNDebug::SetDebug(false);
    MakeOverlay();
    RunFrames(2);
    // The labels are children of the overlay's object, so they must go with it.
    EXPECT_EQ(runtime.graph.Find("Debug UI"), nullptr);
    EXPECT_EQ(runtime.graph.Find("FPS Label"), nullptr);
    EXPECT_FALSE(runtime.console.Has(DebugUI::kEnableCommand));
    EXPECT_FALSE(runtime.console.Has(DebugUI::kDisableCommand));
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(DebugUITest, ShowsTheFrameRateAndTheVersionAndHidesThemOnCommand) {
    Gannet::GNDebug::SetDebug(true);
    DebugUI& overlay = MakeOverlay();
    // Thirty steps of 1/60 s make half a second of game time, and one frame per 1/60 s is the 60
    // expected below.
    RunFrames(30);
    EXPECT_EQ(overlay.versionLabel->text, overlay._buildVersionData.Version());
    EXPECT_EQ(overlay.fpsLabel->text, "FPS: 60");

    EXPECT_TRUE(runtime.console.Execute(DebugUI::kDisableCommand).ok);
    EXPECT_FALSE(overlay._isEnabled);
    EXPECT_FALSE(overlay.fpsLabel->gameObject().activeSelf());
    EXPECT_FALSE(overlay.versionLabel->gameObject().activeSelf());
    EXPECT_TRUE(runtime.console.Execute(DebugUI::kEnableCommand).ok);
    EXPECT_TRUE(overlay._isEnabled);
    EXPECT_TRUE(overlay.fpsLabel->gameObject().activeSelf());
    EXPECT_TRUE(overlay.versionLabel->gameObject().activeSelf());
}

}  // namespace
}  // namespace Client
