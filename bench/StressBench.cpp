// The whole game frame headless on one core, on the stress scene (the beach level with pools
// sized for the crowd) crowded by the console: N visitors (SpawnVisitor N) and 5 000 loose trash
// items (Spawn). The second argument is an unattended run first (frames), where a slow drift
// would show. Reports the time per frame, per visitor, the heap allocations per frame once the
// crowd has settled in, and the process's peak memory.

#include "AllocationCounter.h"
#include "Client/RegisterGameComponents.h"
#include "Engine/App/Console.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLooseItems = 5000;
// The most a Spawn command lays at once.
constexpr int kItemsPerCommand = 200;

class CrowdedLevel {
public:
    explicit CrowdedLevel(int visitors) : runtime_({BEACH_ASSETS_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        Client::RegisterGame(runtime_);
        runtime_.graph.SetActiveScene(runtime_.scenes.LoadScene("scenes/Stress"));
        // The level's load starts in the first frame; it starts in the frame after the load.
        do {
            Frame();
        } while (runtime_.scenes.isLoading());
        Frame();
        Frames(30);
        for (int laid = 0; laid < kLooseItems; laid += kItemsPerCommand) {
            const int row = laid / kItemsPerCommand;
            Execute("Spawn \"Trash/Trash 1\" " + std::to_string(kItemsPerCommand) + " " +
                    std::to_string(-15 + (row % 5) * 7) + " " +
                    std::to_string(-15 + (row / 5) * 5));
        }
        Execute("SpawnVisitor " + std::to_string(visitors));
        // The visitors appear, choose and set off; the pools and filters grow to size.
        Frames(120);
    }
    ~CrowdedLevel() { engine::SetTerminalLogEnabled(true); }

    void Frame() { runtime_.loop.RunFrame(kFrameSeconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    int LiveVisitors() { return runtime_.state.Take()["visitors"]["count"].get<int>(); }

private:
    void Execute(const std::string& line) {
        if (!runtime_.console.Execute(line).ok) {
            throw std::runtime_error("refused: " + line);
        }
    }

    engine::Runtime runtime_;
};

void GameFrameWithVisitors(benchmark::State& state) {
    CrowdedLevel level(static_cast<int>(state.range(0)));
    level.Frames(static_cast<int>(state.range(1)));
    const int visitors = level.LiveVisitors();
    const long before = allocations.load();
    for (auto _ : state) {
        level.Frame();
    }
    state.counters["visitors"] = visitors;
    state.counters["per_visitor"] = benchmark::Counter(
        visitors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(GameFrameWithVisitors)
    ->ArgNames({"visitors", "warmup"})
    ->ArgsProduct({{100, 250, 500, 1000}, {0, 900}})
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

}  // namespace
