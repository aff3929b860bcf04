// Cost of deep hierarchies in the scene graph. SceneChainLifetime builds a chain of N objects
// (each the only child of the one before), brings it into the world, moves its top and reads
// its bottom's world position, switches it off and on, and destroys it: the time per object
// should not grow with N. SceneChainMove is the steady frame of a moving chain: move the top,
// read the bottom; it allocates nothing. SceneLoadTeardown loads and removes a flat level;
// SceneReplaceOne removes one object of a large world and adds another, frame after frame.

#include "AllocationCounter.h"
#include "BareScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace {

using namespace engine;

struct World : public bench_support::BareScene {
    // A detached chain `depth` objects deep; returns its bottom.
    GameObject& Chain(int depth) {
        GameObject* parent = &graph.CreateDetached("Link");
        for (int level = 1; level < depth; ++level) {
            GameObject& link = graph.CreateDetached("Link");
            link.transform().SetParent(&parent->transform());
            link.transform().SetLocalPosition({0, 1, 0});
            parent = &link;
        }
        return *parent;
    }
};

void SceneChainLifetime(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    World world;
    for (auto _ : state) {
        GameObject& bottom = world.Chain(depth);
        GameObject& top = bottom.transform().root().gameObject();
        world.graph.Attach(top, world.graph.activeScene());
        top.transform().SetLocalPosition({1, 0, 0});
        benchmark::DoNotOptimize(bottom.transform().position());
        top.SetActive(false);
        top.SetActive(true);
        world.graph.Destroy(top);
        world.graph.RemoveDestroyed();
    }
    state.counters["per_object"] = benchmark::Counter(
        depth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SceneChainLifetime)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void SceneChainMove(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    World world;
    GameObject& bottom = world.Chain(depth);
    Transform& top = bottom.transform().root();
    world.graph.Attach(top.gameObject(), world.graph.activeScene());
    float x = 0;
    top.SetLocalPosition({x, 0, 0});
    benchmark::DoNotOptimize(bottom.transform().position());  // warms the walks' scratch
    const long before = allocations.load();
    for (auto _ : state) {
        top.SetLocalPosition({x += 1, 0, 0});
        benchmark::DoNotOptimize(bottom.transform().position());
    }
    state.counters["per_object"] = benchmark::Counter(
        depth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SceneChainMove)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Loading and tearing down a level of `count` root objects, each with a component that runs a
// routine; half of them are torn down before they start. The time per object should not grow
// with the count.
struct Ticker : public Component {
    static Routine Tick() {
        for (;;) {
            co_await NextFrame{};
        }
    }
    void Awake() override { routines().Start(Tick(), this); }
};

void SceneLoadTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    std::vector<GameObject*> roots(count);
    for (auto _ : state) {
        for (GameObject*& root : roots) {
            root = &world.graph.CreateDetached("Item");
            root->AddComponent<Ticker>();
        }
        world.graph.Attach(std::span(roots).first(count / 2), world.graph.activeScene());
        world.graph.RunStarts();
        world.graph.Attach(std::span(roots).subspan(count / 2), world.graph.activeScene());
        for (GameObject* root : roots) {
            world.graph.Destroy(*root);
        }
        world.graph.RemoveDestroyed();
    }
    state.counters["per_object"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SceneLoadTeardown)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

// A world of `count` objects, a hundred under each parent, of which one goes and another comes
// each frame, as a spawner keeps a crowd: the frame's cost should not grow with the world.
void SceneReplaceOne(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::size_t areas = static_cast<std::size_t>(count) / 100;
    World world;
    std::vector<GameObject*> parents;
    for (std::size_t i = 0; i < areas; ++i) {
        parents.push_back(&world.graph.CreateObject("Area"));
    }
    std::vector<GameObject*> living;
    const auto spawn = [&](std::size_t slot) {
        GameObject& item = world.graph.CreateObject("Item", &parents[slot % areas]->transform());
        item.AddComponent<Ticker>();
        return &item;
    };
    for (int i = 0; i < count; ++i) {
        living.push_back(spawn(living.size()));
    }
    world.graph.RunStarts();
    std::size_t next = 0;
    for (auto _ : state) {
        world.graph.Destroy(*living[next]);
        world.graph.RemoveDestroyed();
        living[next] = spawn(next);
        world.graph.RunStarts();
        next = (next + 1) % living.size();
    }
}
BENCHMARK(SceneReplaceOne)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
