// The game's executable: reads the command line, builds the engine runtime, loads the scene
// and hands it to a driver.

#include "Client/RegisterGameComponents.h"
#include "Engine/App/CommandLine.h"
#include "Engine/App/HeadlessDriver.h"
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/RemoteConfig.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"
#include "Options.h"
#include "Session.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>

namespace {

int RunHeadless(const beach::Options& options) {
    engine::RuntimeSettings settings;
    settings.assetsRoot = options.assets;
    settings.seed = options.seed;
    settings.remoteConfigFile = options.remoteConfig;
    settings.debugRequested = options.debug;
    engine::Runtime runtime(settings);
    Client::RegisterGameComponents(runtime.registry);
    Gannet::RegisterGannetGraphTypes(runtime.graphs);
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene(options.scene));
    beach::ExecuteAfterStart(runtime, options);

    engine::HeadlessDriver driver(runtime);
    const engine::HeadlessSummary summary = driver.Run(options.frames > 0 ? options.frames : 600);
    if (!beach::WriteState(runtime, options)) {
        return 1;
    }
    if (runtime.exitCode() != 0) {
        return runtime.exitCode();
    }
    fmt::print("beach: {} frames, {:.3f} s simulated, {:.3f} s wall, {} objects alive\n",
               summary.frames, summary.simulatedSeconds, summary.wallSeconds, summary.objectsAlive);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    beach::Options options;
    try {
        options = beach::ParseOptions({argv + 1, argv + argc});
    } catch (const engine::CommandLineError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 2;
    }
    if (options.help) {
        fmt::print("{}", options.usage);
        return 0;
    }
    engine::SetMinimumLogLevel(options.debug ? engine::LogLevel::Debug : engine::LogLevel::Info);

    if (!options.headless) {
        fmt::print(stderr, "beach: this build has no window driver yet; run with --headless\n");
        return 2;
    }
    try {
        return RunHeadless(options);
    } catch (const engine::AssetError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    } catch (const engine::RemoteConfigError& error) {
        fmt::print(stderr, "beach: {}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "beach: unexpected error: {}\n", error.what());
        return 1;
    }
}
