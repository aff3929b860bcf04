// Navigation on the beach level's own mesh (the sand of scenes/Main, carved by its buildings and
// props): a crowd of 1000 agents walking to random destinations, each sent on to another when it
// arrives, reported per frame and per agent with the heap allocations a frame makes; path
// queries between random points, per second; and the mesh's build, without the cache.

#include "AllocationCounter.h"
#include "Client/RegisterGameComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace {

using namespace engine;

constexpr int kAgents = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The level loaded, its mesh built, and a supply of random points on it.
class BeachLevel {
public:
    BeachLevel() : runtime_({BEACH_ASSETS_DIR, 1}) {
        Client::RegisterGameComponents(runtime_.registry);
        runtime_.scenes.LoadScene("scenes/Main");
        if (!mesh().built()) {
            throw std::runtime_error("scenes/Main has no navigation mesh");
        }
        std::mt19937 random(7);
        // Inside the player's bounds of the level, where its places are.
        std::uniform_real_distribution<float> x(-19.0f, 19.0f);
        std::uniform_real_distribution<float> z(-19.0f, 9.0f);
        while (points_.size() < 4096) {
            glm::vec3 point;
            if (mesh().SamplePosition({x(random), 0.0f, z(random)}, 1.0f, point)) {
                points_.push_back(point);
            }
        }
    }

    NavMesh& mesh() { return runtime_.navigation; }
    SceneGraph& graph() { return runtime_.graph; }
    const glm::vec3& Point() { return points_[next_++ % points_.size()]; }

private:
    Runtime runtime_;
    std::vector<glm::vec3> points_;
    std::size_t next_ = 0;
};

BeachLevel& Level() {
    static BeachLevel level;
    return level;
}

void CrowdFrame(benchmark::State& state) {
    BeachLevel& level = Level();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject& object = level.graph().CreateObject("Visitor");
        object.transform().SetPosition(level.Point());
        agents.push_back(&object.AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(level.Point());
    }
    // Past the first searches and the first arrivals.
    const auto frame = [&] {
        level.mesh().Update(kFrame);
        for (NavMeshAgent* agent : agents) {
            if (agent->arrived()) {
                agent->SetDestination(level.Point());
            }
        }
    };
    for (int i = 0; i < 600; ++i) {
        frame();
    }
    const long before = allocations.load();
    for (auto _ : state) {
        frame();
    }
    state.counters["per_agent"] = benchmark::Counter(
        kAgents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    for (NavMeshAgent* agent : agents) {
        level.graph().Destroy(agent->gameObject());
    }
    level.graph().RemoveDestroyed();
}

void PathQuery(benchmark::State& state) {
    BeachLevel& level = Level();
    std::vector<glm::vec3> corners;
    corners.reserve(256);
    for (auto _ : state) {
        const glm::vec3 from = level.Point();
        benchmark::DoNotOptimize(level.mesh().CalculatePath(from, level.Point(), corners));
    }
    state.SetItemsProcessed(state.iterations());
}

void MeshBuild(benchmark::State& state) {
    BeachLevel& level = Level();
    NavMeshSurface* sand = level.graph().Find("Sand")->GetComponent<NavMeshSurface>();
    for (auto _ : state) {
        sand->SetEnabled(false);
        sand->SetEnabled(true);
        benchmark::DoNotOptimize(level.mesh().built());
    }
    state.counters["polygons"] = level.mesh().polygonCount();
}

}  // namespace

BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PathQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeshBuild)->Unit(benchmark::kMillisecond);
