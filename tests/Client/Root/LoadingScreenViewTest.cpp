/*
 * Boots the game from its loading scene and checks the hand-over to the game and HUD scenes, the
 * progress bar, the order of log lines and the use of remotely fetched parameters. Boot does a
 * whole start in its constructor and records the bar frame by frame; LogLines gathers the log
 * meanwhile, so it must be created first. ParametersService plays the remote side with a local
 * server and a cache file, which lets one boot fetch values and a later one run without the
 * server.
 */
#include "Client/RegisterGameComponents.h"
#include "Client/Root/LoadingScreenView.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/HttpsRemoteConfig.h"
#include "Engine/UI/Slider.h"
#include "Support/HttpsTestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Client {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Every line of the engine log, debug ones included, off the terminal.
class LogLines {
public:
    // The level is remembered before it is lowered, so the destructor can put it back.
    LogLines() : level_(engine::MinimumLogLevel()) {
        engine::SetMinimumLogLevel(engine::LogLevel::Debug);
        engine::SetTerminalLogEnabled(false);
        // Warnings and worse go to `problems`, the rest to `lines`, so a test can demand that
        // nothing went wrong without listing the ordinary lines.
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            (level >= engine::LogLevel::Warning ? problems : lines).emplace_back(text);
        });
    }
    ~LogLines() {
        // Removed before the vectors it writes to are destroyed.
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        engine::SetMinimumLogLevel(level_);
    }
    // Where the first line holding `text` is; the end when none does.
    std::size_t IndexOf(const std::string& text) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return i;
            }
        }
        // The size stands for "not found", as it is larger than every valid index.
        return lines.size();
    }

    std::vector<std::string> lines;
    std::vector<std::string> problems;

private:
    engine::LogLevel level_;
    int listener_ = 0;
};

// One run of the game from the loading scene, in debug.
class Boot {
public:
    // The order matters: the remote config is put in place before the game is registered and the
    // loading scene runs, so the start-up can use it. Without one the runtime keeps what it has.
    explicit Boot(std::unique_ptr<engine::RemoteConfig> config = nullptr) : runtime(Settings()) {
        if (config) {
            runtime.SetRemoteConfig(std::move(config));
        }
        RegisterGame(runtime);
        runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Loading"));
        // The slider belongs to the loading scene. The loop below looks for that scene before each
        // read, so the pointer is not followed after the scene is unloaded.
        const engine::ui::Slider* slider =
            runtime.graph.Find("Loading Screen")->GetComponent<LoadingScreenView>()->loadingSlider;
        // The limit of 300 frames, 5 s of game time, keeps a stuck load from hanging the test; the
        // caller then finds the loading scene still there. Each value is read before its frame
        // runs.
        for (int frame = 0; frame < 300 && runtime.graph.FindScene("Loading"); ++frame) {
            sliderValues.push_back(slider->value());
            runtime.loop.RunFrame(1.0 / 60.0);
        }
        // The HUD, which the game scene loads next.
        for (int frame = 0; frame < 60 && !runtime.graph.FindScene("UI"); ++frame) {
            runtime.loop.RunFrame(1.0 / 60.0);
        }
    }

    // Reads the value in force from the state report, so it shows what the game uses and not what
    // was served.
    double Parameter(const std::string& tag) const {
        return runtime.state.Take()["parameters"][tag]["value"].get<double>();
    }

    engine::Runtime runtime;
    std::vector<float> sliderValues;

private:
    static engine::RuntimeSettings Settings() {
        engine::RuntimeSettings settings{BEACH_ASSETS_DIR, 1};
        settings.debugRequested = true;
        return settings;
    }
};

TEST(LoadingScreenViewTest, BootsTheGameThenTheHudAndGoesWithTheBarFull) {
    LogLines log;
    Boot boot;
    ASSERT_EQ(boot.runtime.graph.FindScene("Loading"), nullptr) << "the loading scene is gone";
    ASSERT_NE(boot.runtime.graph.FindScene("Main"), nullptr);
    EXPECT_NE(boot.runtime.graph.FindScene("UI"), nullptr);
    EXPECT_EQ(&boot.runtime.graph.activeScene(), boot.runtime.graph.FindScene("Main"));

    ASSERT_FALSE(boot.sliderValues.empty());
    EXPECT_EQ(boot.sliderValues.back(), 1.0f) << "full on the loading scene's last frame";
    EXPECT_TRUE(std::is_sorted(boot.sliderValues.begin(), boot.sliderValues.end()));
    // At least one value strictly between empty and full is needed: a bar jumping from 0 to 1
    // would pass the sorted check alone.
    EXPECT_GT(std::count_if(boot.sliderValues.begin(), boot.sliderValues.end(),
                            [](float value) { return value > 0.0f && value < 1.0f; }),
              0)
        << "the bar follows the load";

    // No service, so no online start-up and no origin line.
    const std::vector<std::size_t> order = {
        log.IndexOf("Loading screen: loading scenes/Main"), log.IndexOf("Context Root Pre Init"),
        log.IndexOf("Context Root Setup Container"), log.IndexOf("Context Root Init"),
        log.IndexOf("unloading the loading scene")};
    // A missing line gets the index lines.size(). If it is not the last of the five, the order
    // breaks at the next line found; if it is the last, the check below catches it. Together the
    // two checks prove that all five are there, in this order.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_LT(order.back(), log.lines.size());
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("settings loaded this session"))));
    EXPECT_THAT(log.problems, IsEmpty());
}

// The loopback service, serving the player parameters with the first level's cleaning speed
// changed, and the game's connection to it, cached in the server's folder.
class ParametersService {
public:
    // The game's own parameter file is the starting point, so what is served has the full shape
    // the game expects.
    ParametersService() { std::ifstream(kParametersFile) >> parameters_; }

    void Serve(double cleaningSpeed, const nlohmann::json& firstPrice = 0) {
        // Works on a copy, so each call starts again from the file's values and earlier changes do
        // not add up.
        nlohmann::json parameters = parameters_["parameters"];
        parameters[0]["upgradesData"][0]["value"] = cleaningSpeed;
        parameters[0]["upgradesData"][0]["price"] = firstPrice;
        server.Write("config.json",
                     nlohmann::json{{"PlayerParameters", {{"parameters", parameters}}}}.dump());
    }
    std::unique_ptr<engine::HttpsRemoteConfig> Connect() const {
        // The server's own certificate file is needed for the HTTPS connection to be accepted.
        // Every connection made by one service shares the same cache file, which is how a later
        // boot finds earlier values.
        engine::HttpsRemoteConfigSettings settings;
        settings.baseUrl = server.url();
        settings.https.caFile = server.caFile();
        settings.https.blocking = true;
        settings.cacheFile = cacheFile();
        return std::make_unique<engine::HttpsRemoteConfig>(settings);
    }
    std::filesystem::path cacheFile() const { return server.folder() / "remote-config.json"; }
    // Gives an empty string when there is no cache file, so a missing cache can be compared like
    // any other text.
    std::string CacheText() const {
        std::ifstream in(cacheFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test_support::HttpsTestServer server;

private:
    static constexpr const char* kParametersFile =
        BEACH_ASSETS_DIR "/databases/PlayerParameters.json";
    nlohmann::json parameters_;
};

const std::string kCleaningSpeed = "PlayerParameters/CleaningSpeed";

TEST(LoadingScreenViewTest, AFetchedValueIsInForceAndStaysSoOfflineOnTheCache) {
    // Declared outside the inner scope because the cache lies in the server's folder and both
    // boots need it.
    ParametersService service;
    service.Serve(9.0);
    {
        LogLines log;
        Boot online(service.Connect());
        EXPECT_THAT(log.lines,
                    Contains("New settings loaded this session; update values accordingly."));
        EXPECT_EQ(online.Parameter(kCleaningSpeed), 9.0);
        EXPECT_THAT(service.server.Requests(), HasSubstr("\"environmentId\":\"beach-dev\""));
        EXPECT_THAT(log.problems, IsEmpty());
    }
    // Stopped only after the online boot is over, so the second boot can get 9.0 from nowhere but
    // the cache.
    service.server.Stop();
    LogLines log;
    Boot offline(service.Connect());
    EXPECT_EQ(offline.Parameter(kCleaningSpeed), 9.0);
    // Being offline with a good cache must not even log a warning.
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST(LoadingScreenViewTest, AnAnswerThatDoesNotFitIsNotCachedAndTheGameRunsOnTheValuesBefore) {
    // Both starting points are tried, each with a service and folder of its own: with a cache the
    // refused answer must fall back to 9.0, without one to 2.0.
    for (const bool cachedBefore : {true, false}) {
        SCOPED_TRACE(cachedBefore ? "a cache from an earlier run" : "no cache");
        ParametersService service;
        if (cachedBefore) {
            service.Serve(9.0);
            // Boots once just to fill the cache with 9.0.
            Boot earlier(service.Connect());
        }
        const std::string cache = service.CacheText();
        // A price that is no count: the answer is refused as a whole, its new speed too.
        service.Serve(7.0, "free");
        const double inForce = cachedBefore ? 9.0 : 2.0;
        {
            LogLines log;
            Boot refused(service.Connect());
            EXPECT_EQ(refused.runtime.exitCode(), 0);
            EXPECT_NE(refused.runtime.graph.FindScene("UI"), nullptr) << "the game runs";
            // The served speed of 7.0 is a valid number by itself, so seeing it here would mean
            // the answer was taken in part.
            EXPECT_EQ(refused.Parameter(kCleaningSpeed), inForce);
            // Exactly one problem is expected, and the size is settled before its text is read by
            // index.
            ASSERT_THAT(log.problems, ElementsAre(HasSubstr("refuses the fetched values")));
            EXPECT_THAT(log.problems[0],
                        HasSubstr(R"(remote key "PlayerParameters"): field "parameters"[0])"));
            EXPECT_EQ(service.CacheText(), cache) << "the earlier cache is kept";
            // Needed beside the text check, because a missing file and an empty one both read as
            // "".
            EXPECT_EQ(std::filesystem::exists(service.cacheFile()), cachedBefore);
        }
        service.server.Stop();
        LogLines log;
        Boot offline(service.Connect());
        // The offline boot shows that the refused values were not kept for later either.
        EXPECT_EQ(offline.Parameter(kCleaningSpeed), inForce);
        EXPECT_THAT(log.problems, IsEmpty());
    }
}

}  // namespace
}  // namespace Client
