// The frame loop must not allocate in steady state: this binary counts every global allocation
// and runs the sample scene for a while after it settled.

#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The standard library frees nothrow allocations (temporary buffers) with the plain delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

TEST(FrameAllocation, SteadyFramesOfTheSampleSceneAllocateNothing) {
    Runtime runtime({BEACH_ASSETS_DIR, 1});
    RegisterEngineComponents(runtime.registry);
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Sample"));
    for (int frame = 0; frame < 120; ++frame)
        runtime.loop.RunFrame(1.0 / 60.0);

    const long before = allocations.load();
    for (int frame = 0; frame < 600; ++frame)
        runtime.loop.RunFrame(1.0 / 60.0);
    EXPECT_EQ(allocations.load() - before, 0);
}

// Agents walking back and forth across a slab, sent on as they arrive, among one another.
TEST(FrameAllocation, SteadyFramesOfAWalkingCrowdAllocateNothing) {
    Runtime runtime({BEACH_ASSETS_DIR, 1});
    GameObject& ground = runtime.graph.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.1f, 0});
    ground.AddComponent<NavMeshSurface>().size = {30, 0.2f, 30};
    std::vector<NavMeshAgent*> agents;
    int walks = 0;
    for (int i = 0; i < 40; ++i) {
        GameObject& walker = runtime.graph.CreateObject("Walker");
        walker.transform().SetPosition({-10.0f + (i % 2) * 20.0f, 0, -12.0f + 0.6f * i});
        agents.push_back(&walker.AddComponent<NavMeshAgent>());
    }
    const auto frame = [&] {
        runtime.loop.RunFrame(1.0 / 60.0);
        for (NavMeshAgent* agent : agents) {
            if (!agent->hasPath() || agent->arrived()) {
                const glm::vec3 at = agent->transform().position();
                walks += agent->SetDestination({at.x < 0 ? 10.0f : -10.0f, 0, -at.z});
            }
        }
    };
    for (int i = 0; i < 240; ++i)
        frame();

    const long before = allocations.load();
    walks = 0;
    for (int i = 0; i < 600; ++i)
        frame();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(runtime.navigation.agentCount(), 40);
    EXPECT_GE(walks, 20) << "the agents keep crossing";
}

}  // namespace
}  // namespace engine
