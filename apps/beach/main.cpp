// The game's executable: reads the command line, builds the engine runtime, loads the scene
// and hands it to a driver.

#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "Engine/App/CommandLine.h"
#include "Engine/App/HeadlessDriver.h"
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/RegisterSceneComponents.h"
#include "Options.h"

namespace {

int RunHeadless(const beach::Options& options) {
    engine::Runtime runtime({options.assets, options.seed});
    engine::RegisterSceneComponents(runtime.registry);
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene(options.scene));

    engine::HeadlessDriver driver(runtime);
    const engine::HeadlessSummary summary = driver.Run(options.frames > 0 ? options.frames : 600);
    fmt::print("beach: {} frames, {:.3f} s simulated, {:.3f} s wall, {} objects alive\n",
               summary.frames, summary.simulatedSeconds, summary.wallSeconds,
               summary.objectsAlive);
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
    } catch (const std::exception& error) {
        fmt::print(stderr, "beach: unexpected error: {}\n", error.what());
        return 1;
    }
}
