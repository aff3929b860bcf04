// Cost of a frame's tweens with 5 000 running at once: moves, jumps, turns, scales and floats
// through a setter, every ease, each restarting from its completion callback, so that about 70
// tweens end and start in every frame as they would in steady play. Reported per frame and per
// tween, with the heap allocations a frame makes after the warm-up (the target is 0).

#include "AllocationCounter.h"
#include "BareScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kTweens = 5000;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kEases = static_cast<int>(Ease::InOutBounce) + 1;

class Crowd : public bench_support::BareScene {
public:
    Crowd() : values_(kTweens, 0.0f) {
        for (int i = 0; i < kTweens; ++i) {
            objects_.push_back(&graph.CreateObject("Item"));
            Start(i);
        }
        // Every tween has ended and restarted: the pool has grown to what the crowd needs.
        for (int i = 0; i < 240; ++i) {
            Step();
        }
    }

    void Step() {
        time.BeginFrame(kFrame);
        tweens.Update();
    }

    long starts() const { return starts_; }

private:
    void Start(int i) {
        Transform& transform = objects_[i]->transform();
        // Spread, so that about as many end in every frame.
        const float duration = random.Range(0.5f, 2.0f);
        const int round = static_cast<int>(starts_ % 5);
        const float side = (starts_ + i) % 2 == 0 ? 1.0f : -1.0f;
        Tween tween;
        switch ((i + round) % 5) {
            case 0:
                tween = tweens.LocalMove(transform, {side, 0, 2 * side}, duration);
                break;
            case 1:
                tween = tweens.Jump(transform, {0, 0, side}, 2, 1 + i % 3, duration);
                break;
            case 2:
                tween = tweens.Rotate(transform, QuatFromEulerDegrees({0, 90 * side, 0}), duration);
                break;
            case 3:
                tween = tweens.Scale(transform, 1 + 0.5f * side, duration);
                break;
            default:
                tween = tweens.Float(*objects_[i], 0, side, duration,
                                     [this, i](float value) { values_[i] = value; });
                break;
        }
        tween.SetEase(static_cast<Ease>((i + starts_) % kEases)).OnComplete([this, i] {
            ++starts_;
            Start(i);
        });
    }

public:
    Tweens tweens{graph, time};

private:
    std::vector<GameObject*> objects_;
    std::vector<float> values_;
    long starts_ = 0;
};

void UpdateFiveThousandTweens(benchmark::State& state) {
    Crowd crowd;
    const long before = allocations.load();
    const long startsBefore = crowd.starts();
    for (auto _ : state) {
        crowd.Step();
    }
    // Read before the counters are filled in: their map allocates.
    const long made = allocations.load() - before;
    state.counters["per_tween"] = benchmark::Counter(
        kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["starts/frame"] = benchmark::Counter(
        static_cast<double>(crowd.starts() - startsBefore), benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UpdateFiveThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
