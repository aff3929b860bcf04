/*
 * Runs an app loader in a small game world and checks that its interface scene is loaded beside
 * the game scene. The fixture makes the world, MakeLoader adds a loader with a scene key, and
 * running frames lets the loader start and its load go through. Errors are read from the log
 * capture, and Info lines from the fixture's own listener, where the start-up line is counted.
 */
#include "Client/RegisterGameComponents.h"
#include "Client/Root/AppLoaderView.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNDebug.h"
#include "Support/DebugRun.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Client {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A game scene made in code: a context root (the container) and an app loader whose interface
// scene is the engine's sample scene, which needs no services of its own.
class AppLoaderViewTest : public ::testing::Test {
protected:
    AppLoaderViewTest() {
        Gannet::GNDebug::SetDebug(true);
        infoListener =
            engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
                if (level == engine::LogLevel::Info) {
                    infoLines.emplace_back(text);
                }
            });
        RegisterGameComponents(runtime.registry);
        runtime.graph.CreateObject("Context Root").AddComponent<Gannet::GNContextRoot>();
        gameScene = &runtime.graph.activeScene();
    }
    // The listener captures this fixture, so it has to go before the members it writes to are
    // destroyed.
    ~AppLoaderViewTest() override { engine::RemoveLogListener(infoListener); }

    AppLoaderView& MakeLoader(const std::string& uiScene) {
        AppLoaderView& loader =
            runtime.graph.CreateObject("App Loader").AddComponent<AppLoaderView>();
        // The key is set after the component is added, so these tests rely on the loader not
        // reading it before its first frame.
        loader._uiSceneAssetReference.key = uiScene;
        return loader;
    }

    // Enough frames for the sample's load to parse, build and activate.
    void RunFrames(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            runtime.loop.RunFrame(1.0 / 60.0);
        }
    }

    // Counts whole lines only; a line that merely contains the text does not match.
    int InitLines() const {
        return static_cast<int>(
            std::count(infoLines.begin(), infoLines.end(), "Context Root Init"));
    }

    test_support::LogCapture log;
    std::vector<std::string> infoLines;
    int infoListener = 0;
    // Declared after log, so the runtime is destroyed first and the capture is still alive during
    // its teardown.
    engine::Runtime runtime{test_support::DebugRunSettings(BEACH_ASSETS_DIR)};
    engine::Scene* gameScene = nullptr;
};

TEST_F(AppLoaderViewTest, LoadsTheInterfaceSceneNextToTheGameScene) {
    MakeLoader("scenes/Sample");
    runtime.loop.RunFrame(1.0 / 60.0);
    EXPECT_EQ(InitLines(), 1) << "the line comes when the view is injected, at its start";
    EXPECT_EQ(runtime.graph.FindScene("Sample"), nullptr) << "the load takes frames";

    RunFrames();
    const engine::Scene* ui = runtime.graph.FindScene("Sample");
    ASSERT_NE(ui, nullptr);
    engine::GameObject* walker = runtime.graph.Find("Walker");
    ASSERT_NE(walker, nullptr) << "the loaded scene's objects are in the world";
    EXPECT_EQ(walker->scene(), ui);
    EXPECT_EQ(&runtime.graph.activeScene(), gameScene) << "an additive load keeps the active scene";
    EXPECT_NE(runtime.graph.Find("Context Root"), nullptr);
    EXPECT_EQ(InitLines(), 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AppLoaderViewTest, WithoutAUsableSceneTheErrorIsLoggedAndTheGameGoesOn) {
    struct Case {
        const char* uiScene;
        const char* error;
    };
    for (const Case& c : {Case{"", "app loader 'App Loader': no interface scene is set"},
                          Case{"scenes/Nowhere", "scenes/Nowhere"}}) {
        SCOPED_TRACE(c.uiScene);
        // Both cases share one runtime and the loader of the first stays in it, so the errors
        // start afresh for each case.
        log.errors.clear();
        const std::size_t scenesBefore = runtime.graph.scenes().size();
        MakeLoader(c.uiScene);
        RunFrames();
        // Exactly one error after 30 frames also shows that a failed load is not reported again
        // frame after frame.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(c.error)));
        EXPECT_EQ(runtime.graph.scenes().size(), scenesBefore);
        EXPECT_EQ(&runtime.graph.activeScene(), gameScene);
    }
    EXPECT_EQ(InitLines(), 2) << "the start-up line comes first, whatever follows";
}

}  // namespace
}  // namespace Client
