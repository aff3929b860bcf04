// The level's frames must not allocate as they run: this file counts every global allocation
// of the client tests, and runs the level with its staff hired while a crowd of visitors walks,
// queues at the counters, is served and leaves. It runs in the stress scene, whose pools hold
// the cash nobody picks up in a long run; the level's own pools would make the surplus anew. The
// allocation functions are not inlined, or GCC would pair the malloc and free across them and warn
// of a mismatch.

#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Root/GameRun.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations{0};

// Under the address sanitizer the minutes of level this needs cost minutes of CI and tell
// nothing more: the count is the optimised build's to guard.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// The standard library frees nothrow allocations (temporary buffers) with the plain delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace Client {
namespace {

// The level opened by the stress scene, on the test's save.
class StressRun {
public:
    explicit StressRun(const std::filesystem::path& save) : runtime({BEACH_ASSETS_DIR, 1}) {
        engine::KeyValueStoreOpenReport report;
        runtime.SetStore(engine::OpenKeyValueStore(save, {}, report));
        RegisterGame(runtime);
        runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Stress"));
        // The level's load starts in the first frame; it starts in the frame after the load.
        do {
            runtime.loop.RunFrame(1.0 / 60.0);
        } while (runtime.scenes.isLoading());
        runtime.loop.RunFrame(1.0 / 60.0);
    }
    engine::Runtime runtime;
};

class LevelFrameAllocationTest : public GameRunTest {
protected:
    static void Seconds(StressRun& run, int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            run.runtime.loop.RunFrame(1.0 / 60.0);
        }
    }
    /// The visitors standing in the lines now, the counters' and the beach's.
    static std::vector<engine::ecs::PackedEntity> InLines() {
        engine::ecs::World& world =
            Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
        auto& lines = world.GetPool<GettingZone>();
        std::vector<engine::ecs::PackedEntity> waiting;
        for (const int queue : world.Filter<GettingZone>().End()) {
            const auto& line = lines.Get(queue).Queue;
            waiting.insert(waiting.end(), line.begin(), line.end());
        }
        return waiting;
    }
};

TEST_F(LevelFrameAllocationTest, ServingACrowdAllocatesNothingPerFrame) {
    if (kSanitized) {
        GTEST_SKIP() << "counted in the optimised build";
    }
    StressRun run(save);
    // The collector brings the loungers back, so that the lounger counter never runs dry.
    for (const char* purchase :
         {"Buildings/Bar", "Buildings/Sunbeds", "Buildings/BarZone", "\"Buildings/Buy Workers\"",
          "\"Buildings/Buy Workers Zone\"", "\"Workers/Bar Cashier\"",
          "\"Workers/Loungers Cashier\"", "\"Workers/Loungers Collector\""}) {
        ASSERT_TRUE(run.runtime.console.Execute(std::string("Unlock ") + purchase).ok) << purchase;
    }
    ASSERT_TRUE(run.runtime.console.Execute("SpawnVisitor 30").ok);
    // The pools, filters, paths and queues grow to the crowd's size.
    Seconds(run, 60);
    const std::vector<engine::ecs::PackedEntity> waited = InLines();
    ASSERT_FALSE(waited.empty());

    const long before = allocations.load();
    constexpr int kMeasuredSeconds = 30;
    Seconds(run, kMeasuredSeconds);
    const long allocated = allocations.load() - before;

    const std::vector<engine::ecs::PackedEntity> waiting = InLines();
    EXPECT_TRUE(std::ranges::any_of(waited,
                                    [&](engine::ecs::PackedEntity visitor) {
                                        return std::ranges::find(waiting, visitor) == waiting.end();
                                    }))
        << "the lines move on: " << run.runtime.state.Take()["queues"].dump();
    EXPECT_GT(run.runtime.state.Take()["visitors"]["count"].get<int>(), 10);
    // Nobody collects the counters' cash, so the payments pile up on the sand and the world
    // keeps growing: lists reach new lengths now and then (a stack's column, a parent's children,
    // a pool's slots, the contacts), about once a hundred frames. What must never happen is an
    // allocation for something that happens again and again (an admission, a contact).
    EXPECT_LT(allocated, kMeasuredSeconds * 60 / 90);
}

}  // namespace
}  // namespace Client
