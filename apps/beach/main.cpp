// The game's executable: reads the command line, builds the engine runtime, loads the scene
// and hands it to a driver.

#include "Client/RegisterGameComponents.h"
#include "Client/Root/GameOverlay.h"
#include "Client/Views/SafeAreaView.h"
#include "Engine/App/CommandLine.h"
#include "Engine/App/HeadlessDriver.h"
#include "Engine/App/Runtime.h"
#include "Engine/App/WindowDriver.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Services/RemoteConfig.h"
#include "Options.h"
#include "Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

// Carries only what the runtime needs while it is being made. The save file and the configuration
// service are set on the finished runtime in LoadGame.
engine::RuntimeSettings RuntimeSettingsOf(const beach::Options& options) {
    engine::RuntimeSettings settings;
    settings.assetsRoot = options.assets;
    settings.seed = options.seed;
    settings.remoteConfigFile = options.remoteConfig;
    settings.debugRequested = options.debug;
    settings.cacheFolder = engine::DefaultNavMeshCacheFolder();
    return settings;
}

// The game's types, its scene and what runs after start-up: the same for both drivers.
void LoadGame(engine::Runtime& runtime, const beach::Options& options, std::size_t& commandsLeft) {
    // The order matters: the game's types have to be known, and the store and the remote
    // configuration in place, before LoadScene below makes the objects that use them.
    Client::RegisterGame(runtime);
    beach::OpenSave(runtime, options);
    beach::OpenRemoteConfig(runtime, options);
    // A static setting, so it holds for the whole process and not just for this runtime.
    Client::SafeAreaView::SetSim(options.simulateDevice);
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene(options.scene));
    // Only starts routines; the commands themselves run once the driver plays frames.
    beach::ExecuteAfterStart(runtime, options, commandsLeft);
}

// Read before anything loads, so that a broken script stops the run at once.
std::optional<engine::InputScript> LoadInputScript(const beach::Options& options) {
    if (options.input.empty()) {
        return std::nullopt;
    }
    return engine::InputScript::Load(options.input);
}

// The memory the process holds now, in MiB; 0 where the system does not tell.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    // The first two fields are the total and the resident size, both in pages; the first is read
    // only to get to the second.
    if (!(statm >> pages >> resident)) {
        return 0.0;
    }
    // 25,600 pages of 4,096 bytes, for example, are 100 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Runs `frames` frames in stretches of `stretch` (all at once for 0), with a progress line after
// each stretch, for soak runs to follow.
engine::HeadlessSummary RunStretches(engine::HeadlessDriver& driver, const engine::Runtime& runtime,
                                     std::int64_t frames, std::int64_t stretch) {
    engine::HeadlessSummary total;
    // The quit request is part of the condition because a run that is asked to stop may never
    // reach `frames`, and the loop would go on asking for the rest.
    while (total.frames < frames && !runtime.quitRequested()) {
        // The last stretch is cut to what remains: 600 frames in stretches of 250 run as 250, 250
        // and 100.
        const std::int64_t step =
            stretch > 0 ? std::min(stretch, frames - total.frames) : frames - total.frames;
        const engine::HeadlessSummary part = driver.Run(step);
        // Adds the frames the driver reports rather than the step asked for, so a stretch that
        // ends early is counted as it was.
        total.frames += part.frames;
        total.simulatedSeconds += part.simulatedSeconds;
        total.wallSeconds += part.wallSeconds;
        // A count as of the stretch's end, so the latest replaces the one before, while the times
        // and frames add up.
        total.objectsAlive = part.objectsAlive;
        if (stretch > 0) {
            fmt::print(
                "beach: at {:.0f} s simulated, {:.1f} s wall: {} objects alive, {:.1f} MiB "
                "resident\n",
                total.simulatedSeconds, total.wallSeconds, total.objectsAlive, ResidentMiB());
            // Output to a file or a pipe is buffered in blocks; without the flush, whoever follows
            // the run would see the lines late and in bunches.
            std::fflush(stdout);
        }
    }
    return total;
}

int RunHeadless(const beach::Options& options) {
    // Kept here for the whole run, as the driver is given only a pointer to it.
    std::optional<engine::InputScript> script = LoadInputScript(options);
    // Declared before the runtime and so destroyed after it: the routine that runs the commands
    // holds a reference to it.
    std::size_t commandsLeft = 0;
    engine::Runtime runtime(RuntimeSettingsOf(options));
    // The virtual screen the UI and the camera work on.
    runtime.screen.Resize(options.windowWidth, options.windowHeight);
    LoadGame(runtime, options, commandsLeft);

    engine::HeadlessDriver driver(runtime);
    if (script) {
        driver.SetInputScript(&*script);
    }
    // Without --frames or --seconds the run is 600 frames long, 10 simulated seconds.
    const engine::HeadlessSummary summary = RunStretches(
        driver, runtime, options.frames > 0 ? options.frames : 600, options.progressFrames);
    // Stops at the first failure, so a state that cannot be written skips the report and the check
    // of the commands. Each of the three prints its own error line before it returns false.
    if (!beach::WriteState(runtime, options) || !beach::WriteReport(runtime, options) ||
        !beach::AllCommandsRan(commandsLeft)) {
        return 1;
    }
    // Asked only after the files are written, so a run ended by a failing --exec command still
    // leaves its state and report behind.
    if (runtime.exitCode() != 0) {
        return runtime.exitCode();
    }
    fmt::print("beach: {} frames, {:.3f} s simulated, {:.3f} s wall, {} objects alive\n",
               summary.frames, summary.simulatedSeconds, summary.wallSeconds, summary.objectsAlive);
    return 0;
}

// The window opens before the scene loads, so that the scene starts on the real screen size.
int RunWindowed(const beach::Options& options) {
    std::optional<engine::InputScript> script = LoadInputScript(options);
    std::size_t commandsLeft = 0;
    engine::Runtime runtime(RuntimeSettingsOf(options));
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    // Passed on as it is: 0 leaves the length to the window driver, and the 600 frames of a
    // headless run do not apply.
    settings.frames = options.frames;
    settings.screenshot = options.screenshot;
    // The settings hold plain pointers to the script and the overlay. Both are declared before the
    // driver, so they are destroyed after it.
    settings.inputScript = script ? &*script : nullptr;
    // Only in a --debug run: otherwise nothing of the overlay is made.
    std::optional<Client::GameOverlay> overlay;
    if (options.debug) {
        overlay.emplace(runtime);
        settings.overlay = &overlay->overlay;
    }
    // Optional, so that the driver can be made inside the try block and still live on after it.
    std::optional<engine::WindowDriver> driver;
    try {
        driver.emplace(runtime, settings);
    } catch (const engine::WindowError& error) {
        // Returns 2 like a bad command line in main, as starting the game differently helps; other
        // window errors return 1.
        if (error.noDisplay()) {
            fmt::print(stderr, "beach: {}: run with --headless to play without a window\n",
                       error.what());
            return 2;
        }
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    }
    LoadGame(runtime, options, commandsLeft);

    engine::WindowSummary summary;
    try {
        summary = driver->Run();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "beach: screenshot: {}\n", error.what());
        return 1;
    }
    if (!beach::WriteState(runtime, options) || !beach::WriteReport(runtime, options) ||
        !beach::AllCommandsRan(commandsLeft)) {
        return 1;
    }
    if (runtime.exitCode() != 0) {
        return runtime.exitCode();
    }
    fmt::print(
        "beach: {} frames, {:.3f} s simulated, {:.3f} s wall, {} objects alive, {} draw "
        "calls\n",
        summary.frames, summary.simulatedSeconds, summary.wallSeconds, summary.objectsAlive,
        summary.drawCalls);
    if (!options.screenshot.empty()) {
        fmt::print("beach: screenshot written to {}\n", options.screenshot);
    }
    return 0;
}

}  // namespace

// The exit code is 0 for a run that ended well or for --help, 2 for a bad command line or a
// missing display, and 1 for other errors; beyond that, a code set on the runtime is passed on.
int main(int argc, char** argv) {
    beach::Options options;
    try {
        // Skips the program's name; without arguments the range is empty and the defaults apply.
        options = beach::ParseOptions({argv + 1, argv + argc});
    } catch (const engine::CommandLineError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 2;
    }
    // Answered before a runtime exists, so asking for help opens neither a save file nor a window.
    if (options.help) {
        fmt::print("{}", options.usage);
        return 0;
    }
    engine::SetMinimumLogLevel(options.debug ? engine::LogLevel::Debug : engine::LogLevel::Info);

    // Handlers are tried from top to bottom, so the general one has to stay last. The errors named
    // before it are expected kinds whose message says enough; the rest are marked as unexpected.
    // The runtime is a local of the function called here, so it is already destroyed when a
    // handler prints.
    try {
        return options.headless ? RunHeadless(options) : RunWindowed(options);
    } catch (const engine::AssetError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    } catch (const engine::RemoteConfigError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    } catch (const engine::InputScriptError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "beach: unexpected error: {}\n", error.what());
        return 1;
    }
}
