/*
 * Runs DestroySystem inside a real runtime and checks when a marked object leaves play and what
 * becomes of it: a pooled one returns to its pool and keeps its entity, a hand-placed one is
 * destroyed together with its entity. SpawnMarked prepares a pooled instance, RunFrame steps the
 * loop by a sixtieth of a second, and SpawnedProbe, ticking ahead of DestroySystem, counts the
 * frames in which the entity was still live. The soak test builds its own runtime and leaves the
 * spawning to a component in a loaded scene.
 */
#include "Client/Features/DestroyModule/Systems/DestroySystem.h"
#include "Client/RegisterGameComponents.h"
#include "Client/Root/ContextRoot.h"
#include "Engine/App/HeadlessDriver.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNSplitPoolService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace Client {
namespace {

using Gannet::GNContextRoot;

const Gannet::GNPrefab kBox("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b01", "Items/Box");
const Gannet::GNPrefab kBall("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b02", "Items/Ball");
constexpr float kFrameSeconds = 1.0f / 60.0f;

Gannet::GNSplitPoolService& Pools() {
    // The tests need IdleCount from the concrete service; the reference cast throws if the
    // container holds another implementation.
    return dynamic_cast<Gannet::GNSplitPoolService&>(
        *GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>());
}

engine::ecs::World& DefaultWorld() {
    return GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
}

/// A pooled instance marked live and asked to go after `delay` seconds, as the game's
/// spawners and finishers do; its entity in `entity`.
engine::GameObject* SpawnMarked(const Gannet::GNPrefab& prefab, float delay, int& entity) {
    engine::GameObject* instance = nullptr;
    if (!Pools().Spawn(prefab, {}, instance) ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, &DefaultWorld(), entity)) {
        return nullptr;
    }
    // Both marks are needed: DestroySystem leaves an entity with Destroy alone while it lacks
    // Spawned.
    DefaultWorld().GetPool<Spawned>().Add(entity);
    DefaultWorld().GetPool<Client::Destroy>().Add(entity).DelayTimer = delay;
    return instance;
}

// Journals, in the late group before DestroySystem, whether the watched entity is still live.
class SpawnedProbe final : public Gannet::GNECSSystem {
    GN_TYPE(SpawnedProbe, GNECSSystem)
public:
    // Static, because the pipeline makes the system through a factory and the test holds no
    // pointer to it. A negative value switches the counting off.
    static inline int watched = -1;
    static inline int seen = 0;

protected:
    void Tick(engine::ecs::Systems& systems) override {
        if (watched >= 0 && systems.GetWorld()->GetPool<Spawned>().Has(watched)) {
            ++seen;
        }
    }
};

class DestroySystemTest : public ::testing::Test {
protected:
    DestroySystemTest() : runtime({BEACH_TEST_DATA_DIR "/pools", 1}) {
        engine::SetTerminalLogEnabled(false);
        RegisterGameComponents(runtime.registry);
        // Statics outlive a test, so each one starts by clearing what the last left behind.
        SpawnedProbe::watched = -1;
        SpawnedProbe::seen = 0;
        // The root stays detached until its databases and pipelines are set, so it cannot start
        // without them.
        engine::GameObject& object = runtime.graph.CreateDetached("Context Root");
        ContextRoot& root = object.AddComponent<ContextRoot>();
        root.databases = {{"databases/Pools"}};
        root.UsePipelines(pipelines);
        runtime.graph.Attach(object, runtime.graph.activeScene());
        RunFrame();  // the root starts and builds its groups
    }
    // The terminal log switch is global; it is turned back on for whatever runs next in the
    // process.
    ~DestroySystemTest() override { engine::SetTerminalLogEnabled(true); }

    void RunFrame() { runtime.loop.RunFrame(kFrameSeconds); }

    // The third list is the late group, and its order matters: behind DestroySystem the probe
    // would miss the entity's last frame. Declared before the runtime, the pipelines are also
    // destroyed after it.
    ContextPipelines pipelines{{}, {}, {Make<SpawnedProbe>(), Make<DestroySystem>()}};
    engine::Runtime runtime;
};

TEST_F(DestroySystemTest, IsTheLastSystemOfTheGame) {
    const std::vector<SystemFactory>& late = GamePipelines().lateUpdate;
    ASSERT_FALSE(late.empty());
    // A system placed behind it would no longer find Spawned on an object removed in that frame,
    // so a new late system has to go in front.
    EXPECT_NE(dynamic_cast<DestroySystem*>(late.back()().get()), nullptr);
}

TEST_F(DestroySystemTest, ReturnsTheObjectWhenItsDelayRunsOutSeenUntilThenByEarlierSystems) {
    // Delay 0 goes at the end of the same frame; 2.5 frames go in the third.
    for (const auto& [delay, frames] : {std::pair{0.0f, 1}, std::pair{2.5f * kFrameSeconds, 3}}) {
        // For 2.5 frames the timer goes 1.5, 0.5, -0.5. The half frame keeps the outcome clear of
        // rounding.
        int entity = 0;
        engine::GameObject* box = SpawnMarked(kBox, delay, entity);
        ASSERT_NE(box, nullptr);
        SpawnedProbe::watched = entity;
        SpawnedProbe::seen = 0;
        // Read while the box is out, so its return must raise the count by exactly one.
        const int idle = Pools().IdleCount(kBox);
        for (int frame = 1; frame < frames; ++frame) {
            RunFrame();
            ASSERT_TRUE(box->activeSelf()) << "delay " << delay << ", frame " << frame;
        }
        RunFrame();
        EXPECT_FALSE(box->activeSelf()) << "delay " << delay;
        EXPECT_EQ(Pools().IdleCount(kBox), idle + 1);
        // The last frame counts as well, since the probe ticks before the removal.
        EXPECT_EQ(SpawnedProbe::seen, frames);
        // The entity stays with its pooled instance and loses only the two marks, which
        // SpawnMarked adds afresh at the next spawn.
        EXPECT_TRUE(DefaultWorld().IsEntityAlive(entity));
        EXPECT_FALSE(DefaultWorld().GetPool<Spawned>().Has(entity));
        EXPECT_FALSE(DefaultWorld().GetPool<Client::Destroy>().Has(entity));
    }
}

TEST_F(DestroySystemTest, AnEntityWithoutSpawnedIsNeverRemoved) {
    int entity = 0;
    engine::GameObject* box = SpawnMarked(kBox, 0.0f, entity);
    ASSERT_NE(box, nullptr);
    // The delay has already run out, so only the lack of Spawned can protect the box.
    DefaultWorld().GetPool<Spawned>().Del(entity);
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
    }
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(DefaultWorld().GetPool<Client::Destroy>().Has(entity));
}

TEST_F(DestroySystemTest, AnObjectNoPoolHandedOutIsDestroyedWithItsEntity) {
    engine::ecs::World& world = DefaultWorld();
    engine::GameObject& placed = runtime.graph.CreateObject("Placed");
    const int entity = world.NewEntity();
    // The entity is put together by hand and no pool knows the object, so there is nowhere to
    // return it to.
    world.GetPool<Gannet::GameObjectRef>().Add(entity).instance = &placed;
    world.GetPool<Spawned>().Add(entity);
    world.GetPool<Client::Destroy>().Add(entity);
    // Counted with the placed object in the scene, hence one less after the frame.
    const int objects = runtime.graph.objectCount();
    RunFrame();
    EXPECT_FALSE(world.IsEntityAlive(entity));
    EXPECT_EQ(runtime.graph.objectCount(), objects - 1);
}

TEST_F(DestroySystemTest, StopsTheTweensOfTheObjectAndItsChildrenWithoutCompletingThem) {
    int entity = 0;
    // The first frame leaves half a frame on the timer and the second removes the box, so the
    // tweens have begun but are far from their end.
    engine::GameObject* box = SpawnMarked(kBox, 1.5f * kFrameSeconds, entity);
    ASSERT_NE(box, nullptr);
    engine::Transform& lid = *box->transform().GetChild(0);
    runtime.tweens.LocalMove(box->transform(), {0, 0, 50}, 10);
    runtime.tweens.Scale(lid, 0, 10);
    RunFrame();
    RunFrame();
    ASSERT_FALSE(box->activeSelf());
    EXPECT_FALSE(runtime.tweens.IsTweening(*box));
    EXPECT_FALSE(runtime.tweens.IsTweening(lid));
    const glm::vec3 resting = box->transform().localPosition();
    // A completed tween would have left z at 50; two frames of a 10 s move barely shift it.
    EXPECT_LT(resting.z, 1.0f);
    // One more frame shows that nothing moves the idle box any longer.
    RunFrame();
    EXPECT_EQ(box->transform().localPosition(), resting);
    EXPECT_GT(lid.localScale().x, 0.9f);
}

// Spawns a Box that goes at once and a Ball that goes two frames later, every frame, and keeps
// the most scene objects seen alive after the first frames.
class PoolSoak : public engine::Component {
public:
    // Static, because the scene load creates the component and the test reads the totals after the
    // run.
    static inline int spawns = 0;
    static inline int settledMost = 0;
    static inline int settledFrame = 0;

protected:
    void Update() override {
        int entity = 0;
        // Counts the pair only if both spawns succeed, so one failure shows up in the total the
        // test expects.
        if (SpawnMarked(kBox, 0.0f, entity) && SpawnMarked(kBall, 1.5f * kFrameSeconds, entity)) {
            spawns += 2;
        }
        // The first 100 frames overwrite settledFrame, which ends up holding the count of frame
        // 100; from frame 101 on only the maximum is kept. Both are taken right after spawning, so
        // they compare like with like.
        if (++frames_ > kSettlingFrames) {
            settledMost = std::max(settledMost, graph().objectCount());
        } else {
            settledFrame = graph().objectCount();
        }
    }

private:
    static constexpr int kSettlingFrames = 100;
    int frames_ = 0;
};

TEST(DestroySystemSoak, SpawningAndDestroyingEveryFrameKeepsTheLiveObjectsBounded) {
    engine::SetTerminalLogEnabled(false);
    engine::Runtime runtime({BEACH_TEST_DATA_DIR "/pools", 7});
    RegisterGameComponents(runtime.registry);
    // Registered before the scene is loaded, so that the loader can create the component by this
    // name.
    runtime.registry.Register<PoolSoak>("PoolSoak");
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/PoolSoak"));
    engine::HeadlessDriver driver(runtime);
    const engine::HeadlessSummary summary = driver.Run(10000);
    engine::SetTerminalLogEnabled(true);

    std::printf(
        "pool soak: %lld frames, %d spawns, %d objects alive at the end, at most %d after "
        "settling (%d while settling)\n",
        static_cast<long long>(summary.frames), PoolSoak::spawns, summary.objectsAlive,
        PoolSoak::settledMost, PoolSoak::settledFrame);
    EXPECT_EQ(summary.frames, 10000);
    // Two for each frame, so not a single spawn failed.
    EXPECT_EQ(PoolSoak::spawns, 2 * 10000);
    // The pools reuse their instances: nothing is made once the first frames have passed.
    EXPECT_EQ(PoolSoak::settledMost, PoolSoak::settledFrame);
    EXPECT_LE(summary.objectsAlive, PoolSoak::settledMost);
}

}  // namespace
}  // namespace Client
