// Headless boot of the shipped level, as `beach --headless` does it: the runtime made, the
// game's types registered, the scene loaded and frames run until the game scene has had its
// first frame. Main loads the beach at once; Loading goes through the loading screen, which
// loads it and unloads itself. The navigation mesh comes from a warm cache, as on every run
// after the first.

#include "Client/RegisterGameComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

engine::RuntimeSettings BootSettings() {
    engine::RuntimeSettings settings{BEACH_ASSETS_DIR, 1};
    settings.cacheFolder = std::filesystem::temp_directory_path() / "beach-bench-navmesh";
    return settings;
}

// Frames until the loading scene is gone (none for the beach itself), then the first frame of
// the game; returns the frames run.
int Boot(engine::Runtime& runtime, const char* scene) {
    Client::RegisterGame(runtime);
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene(scene));
    int frames = 0;
    do {
        runtime.loop.RunFrame(kFrameSeconds);
        ++frames;
    } while (runtime.graph.FindScene("Loading") != nullptr);
    return frames;
}

// Timed from making the runtime to the end of the game's first frame; the teardown is not.
void BootToFirstFrame(benchmark::State& state, const char* scene) {
    engine::SetTerminalLogEnabled(false);
    {
        engine::Runtime warm(BootSettings());
        Boot(warm, scene);  // fills the navigation mesh cache
    }
    int frames = 0;
    for (auto _ : state) {
        auto runtime = std::make_unique<engine::Runtime>(BootSettings());
        frames = Boot(*runtime, scene);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    engine::SetTerminalLogEnabled(true);
}
BENCHMARK_CAPTURE(BootToFirstFrame, Main, "scenes/Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BootToFirstFrame, Loading, "scenes/Loading")->Unit(benchmark::kMillisecond);

}  // namespace
