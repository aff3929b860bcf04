/*
 * Equips a run with its save store and remote configuration, starts the routines that act once the
 * game has booted, and writes the results when the run is over. The routines wait frame by frame
 * until Booting turns false, so they make progress only while a driver plays frames. The two ends
 * of a run share the caller's commandsLeft: ExecuteAfterStart sets it, RunCommands counts it down
 * and AllCommandsRan judges it after the last frame.
 */
#include "Session.h"

#include "Client/Autopilot/Autopilot.h"
#include "Client/Balance/BalancePlot.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Routine.h"
#include "Engine/Services/HttpsRemoteConfig.h"
#include "Engine/Storage/KeyValueStoreFile.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace beach {

namespace {

// Routines first resume after the first frame's updates: the scene has started by then.
// Booting through the loading scene, the game has started once that scene is gone; a scene
// that opens the level next to it (scenes/Stress) once no scene is loading.
bool Booting(const engine::Runtime& runtime) {
    return runtime.graph.FindScene(kLoadingSceneName) != nullptr || runtime.scenes.isLoading();
}

// The commands come by value, so the coroutine keeps its own copy across its waits. The runtime
// and commandsLeft are only references and have to stay alive as long as the routine does.
engine::Routine RunCommands(engine::Runtime& runtime, std::vector<std::string> commands,
                            std::size_t& commandsLeft) {
    // Waits before it asks, so a scene that needs no loading screen also gets a frame before the
    // first command.
    do {
        co_await engine::NextFrame{};
    } while (Booting(runtime));
    for (const std::string& command : commands) {
        // Counted before it runs, so a failing command counts as run. When the second of three
        // fails, the count goes 3, 2, 1, and the 0 set below keeps AllCommandsRan from adding a
        // second error line.
        --commandsLeft;
        const engine::ConsoleResult result = runtime.console.Execute(command);
        if (!result.ok) {
            fmt::print(stderr, "beach: --exec '{}': {}\n", engine::Excerpt(command), result.text);
            runtime.RequestQuit(1);
            // Said already: the rest are not run on purpose.
            commandsLeft = 0;
            co_return;
        }
        fmt::print("beach: {}: {}\n", engine::Excerpt(command), result.text);
    }
}

// Shared by OpenSave and OpenRemoteConfig, so the cache lies beside the very save file in use.
std::filesystem::path SavePathOf(const Options& options) {
    return options.save.empty() ? engine::DefaultSavePath() : std::filesystem::path(options.save);
}

}  // namespace

void OpenSave(engine::Runtime& runtime, const Options& options) {
    engine::KeyValueStoreOpenReport report;
    runtime.SetStore(
        engine::OpenKeyValueStore(SavePathOf(options), {.reset = options.resetSave}, report));
}

void OpenRemoteConfig(engine::Runtime& runtime, const Options& options) {
    if (options.remoteConfigUrl.empty()) {
        return;
    }
    engine::HttpsRemoteConfigSettings settings;
    settings.baseUrl = options.remoteConfigUrl;
    settings.https.caFile = options.remoteConfigCa;
    // Headless frames run back to back, which leaves hardly any real time between them for an
    // answer to arrive in.
    settings.https.blocking = options.headless;
    // A bare file name has an empty parent path: with --save my.db the cache is remote-config.json
    // in the working directory.
    settings.cacheFile = SavePathOf(options).parent_path() / "remote-config.json";
    runtime.SetRemoteConfig(std::make_unique<engine::HttpsRemoteConfig>(std::move(settings)));
}

// In the game's scene, so that it goes with it.
engine::Routine HandToTheAutopilot(engine::Runtime& runtime) {
    do {
        co_await engine::NextFrame{};
    } while (Booting(runtime));
    runtime.graph.CreateObject("Autopilot").AddComponent<Client::Autopilot>();
}

void ExecuteAfterStart(engine::Runtime& runtime, const Options& options,
                       std::size_t& commandsLeft) {
    if (!options.exec.empty()) {
        // Set before the routine that counts it down is started. Without --exec it keeps the
        // caller's 0, which AllCommandsRan takes as success.
        commandsLeft = options.exec.size();
        runtime.routines.Start(RunCommands(runtime, options.exec, commandsLeft));
    }
    if (options.autoplay) {
        runtime.routines.Start(HandToTheAutopilot(runtime));
    }
}

bool AllCommandsRan(std::size_t commandsLeft) {
    if (commandsLeft == 0) {
        return true;
    }
    // RunCommands does not wait between commands and clears the count on a failure, so what is
    // left here is a list still waiting for the game to start.
    fmt::print(stderr,
               "beach: --exec: the run ended before the game had started, so {} command(s) did not run "
               "(give it more --frames)\n",
               commandsLeft);
    return false;
}

bool WriteState(const engine::Runtime& runtime, const Options& options) {
    if (options.stateOut.empty()) {
        return true;
    }
    try {
        runtime.state.Write(options.stateOut);
        return true;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "beach: --state-out: {}\n", error.what());
        return false;
    }
}

bool WriteReport(const engine::Runtime& runtime, const Options& options) {
    if (options.report.empty()) {
        return true;
    }
    const nlohmann::json state = runtime.state.Take();
    // The key is checked before it is read: on a const json, operator[] with a missing key is
    // undefined behaviour.
    if (!state.contains("balance") || state["balance"].contains("error")) {
        fmt::print(stderr, "beach: --report: this scene keeps no balance report\n");
        return false;
    }
    const nlohmann::json& report = state["balance"];
    const std::filesystem::path path = options.report;
    std::ofstream file(path, std::ios::binary);
    // A failed open shows here too, since writing to an unopened stream fails. The flush belongs
    // to the test because the text is buffered, and a full disk may show only when the buffer is
    // written out.
    if (!(file << report.dump(2) << '\n') || !file.flush()) {
        fmt::print(stderr, "beach: --report: cannot write {}\n", path.string());
        return false;
    }
    try {
        // The extension is replaced on a copy: balance.json stays the report and balance.svg
        // becomes the plot.
        Client::WriteBalancePlot(report, std::filesystem::path(path).replace_extension(".svg"));
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "beach: --report: {}\n", error.what());
        return false;
    }
    return true;
}

}  // namespace beach
