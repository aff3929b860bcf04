// Cost of one physics step on a busy beach: 500 trigger zones (boxes, each with a listener, as
// the game's zones have), 2000 loose items (small sphere triggers lying about) and 300 walkers
// (capsules with a body) that move a little every step. Reported per step and per collider,
// with the heap allocations a step makes once the scene has settled. PhysicsStepAtScale grows
// the same beach, at the same density, from 1 000 to 50 000 colliders.

#include "AllocationCounter.h"
#include "BareScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsListener.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

using namespace engine;

constexpr int kZones = 500;
constexpr int kItems = 2000;
constexpr int kWalkers = 300;
constexpr int kColliders = kZones + kItems + kWalkers;
// The beach is a square this wide, the zones a grid over it.
constexpr float kBeach = 200.0f;

// What a zone's trigger provider does with a message: note it.
class ZoneListener : public Component, public PhysicsListener {
public:
    int heard = 0;
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

class Beach : public bench_support::BareScene {
public:
    // `scale` times as many colliders of each kind, on `scale` times the area.
    explicit Beach(bool walkersMove, float scale = 1.0f)
        : walkersMove_(walkersMove), beach_(kBeach * std::sqrt(scale)) {
        const int zones = static_cast<int>(kZones * scale);
        const int side = static_cast<int>(std::sqrt(static_cast<float>(zones))) + 1;
        const float spacing = beach_ / static_cast<float>(side);
        for (int i = 0; i < zones; ++i) {
            GameObject& zone = graph.CreateObject("Zone");
            zone.transform().SetPosition({spacing * static_cast<float>(i % side), 1.0f,
                                          spacing * static_cast<float>(i / side)});
            auto& box = zone.AddComponent<BoxCollider>();
            box.SetSize({4, 2, 4});
            box.SetTrigger(true);
            zone.AddComponent<ZoneListener>();
        }
        for (int i = 0; i < static_cast<int>(kItems * scale); ++i) {
            GameObject& item = graph.CreateObject("Item");
            item.transform().SetPosition({Coordinate(), 0.2f, Coordinate()});
            auto& sphere = item.AddComponent<SphereCollider>();
            sphere.SetRadius(0.8f);
            sphere.SetTrigger(true);
        }
        for (int i = 0; i < static_cast<int>(kWalkers * scale); ++i) {
            GameObject& walker = graph.CreateObject("Walker");
            walker.transform().SetPosition({Coordinate(), 1.0f, Coordinate()});
            walker.AddComponent<Rigidbody>();
            walker.AddComponent<CapsuleCollider>().SetRadius(0.4f);
            walkers_.push_back(&walker.transform());
            headings_.push_back(random.Range(0.0f, glm::two_pi<float>()));
        }
        // Settle: every pair found once, every buffer at its working size.
        for (int i = 0; i < 100; ++i) {
            Step();
        }
    }

    void Step() {
        if (walkersMove_) {
            for (std::size_t i = 0; i < walkers_.size(); ++i) {
                // Walking at 5 m/s, turning slowly, kept on the beach.
                float& heading = headings_[i];
                heading += 0.01f;
                Transform& walker = *walkers_[i];
                glm::vec3 position =
                    walker.position() + glm::vec3(std::cos(heading), 0, std::sin(heading)) * 0.1f;
                position.x = std::fmod(position.x + beach_, beach_);
                position.z = std::fmod(position.z + beach_, beach_);
                walker.SetPosition(position);
            }
        }
        world.Step();
    }

private:
    float Coordinate() { return random.Range(0.0f, beach_); }

public:
    PhysicsWorld world{graph};

private:
    bool walkersMove_;
    float beach_;
    std::vector<Transform*> walkers_;
    std::vector<float> headings_;
};

void Report(benchmark::State& state, long allocationsBefore) {
    state.counters["per_collider"] = benchmark::Counter(
        kColliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

void PhysicsStepWithWalkers(benchmark::State& state) {
    Beach beach(true);
    const long before = allocations.load();
    for (auto _ : state) {
        beach.Step();
    }
    Report(state, before);
}
BENCHMARK(PhysicsStepWithWalkers)->Unit(benchmark::kMicrosecond);

// Nothing moves: the cost of a step on a quiet beach.
void PhysicsStepAtRest(benchmark::State& state) {
    Beach beach(false);
    const long before = allocations.load();
    for (auto _ : state) {
        beach.Step();
    }
    Report(state, before);
}
BENCHMARK(PhysicsStepAtRest)->Unit(benchmark::kMicrosecond);

void PhysicsStepAtScale(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    Beach beach(true, static_cast<float>(colliders) / kColliders);
    for (auto _ : state) {
        beach.Step();
    }
    state.counters["per_collider"] = benchmark::Counter(
        colliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhysicsStepAtScale)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
