// The frame loop must not allocate in steady state: this binary counts every global allocation
// and runs the sample scene for a while after it settled.

#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/App/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

}  // namespace
}  // namespace engine
