/*
 * Runs the pool service in a real runtime over test data and checks the life of pooled objects:
 * made in advance, taken, returned, reset, resized with the loaded level, and dropped when others
 * destroy them. A root object binds the databases and services as it is attached, and makes the
 * pools when it starts in the next frame; MakePools does both steps, so most tests begin with it.
 * They then spawn and despawn by prefab and read idle counts, parents and entity components. Log
 * lines of warning level and above gather in `problems`.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphs/RegisterGraphComponents.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNDatabaseLoader.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Pools/IGNPoolRemove.h"
#include "Gannet/Pools/IGNPoolReset.h"
#include "Gannet/RegisterGannetComponents.h"
#include "Gannet/Scenes/GNScenesService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

// A component of one life of a pooled object, and one that outlives it.
struct LifeMark : IGNPoolRemove {
    int value = 0;
};
// LifeMark carries both the base and this macro, Keepsake neither: the first has to be gone after
// a return, the second has to keep its value.
GN_POOL_REMOVE(LifeMark);
struct Keepsake {
    int value = 0;
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const GNPrefab kBox("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b01", "Items/Box");
const GNPrefab kBall("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b02", "Items/Ball");
// Its template is unknown, so no pool can be made for it; it serves the test of a broken entry
// among good ones.
const GNPrefab kGhost("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b03", "Items/Ghost");
const GNPrefab kShell("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b04", "Shells/Shell");
const GNPrefab kWalker("6a0f1f56-2b4f-4e8e-8d0e-9c1e6f1a2b05", "Characters/Walker");
const GNScene kArena("1d3e5f70-8192-4a3b-9c4d-5e6f70819203", "Levels/Arena");

class ResetCounter : public engine::Component, public IGNPoolReset {
public:
    int resets = 0;
    void PoolReset() override { ++resets; }
};

// Binds the listed databases, the scenes and worlds services and the pool service, and has the
// pools made when it starts, as the game's root does.
class PoolsRoot : public GNContextRoot {
public:
    // To be filled before the object is attached, since Setup reads it.
    std::vector<std::string> databases;
    // Not owned, as the container holds the service; null until Setup has run.
    GNSplitPoolService* pools = nullptr;

protected:
    void Setup(IGNContainer& container) override {
        engine::Runtime& runtime = engine::Runtime::Of(graph());
        const GNDatabaseLoader loader;
        for (const std::string& key : databases) {
            container.Bind(std::unique_ptr<GNObject>(loader.Load(runtime.catalog, key)));
        }
        container.Bind<IGNScenesService>(
            std::make_unique<GNScenesService>(runtime.scenes, runtime.graph));
        container.Bind<IGNWorldsService>(std::make_unique<GNWorldsService>());
        auto service =
            std::make_unique<GNSplitPoolService>(runtime.graph, runtime.templates, runtime.catalog);
        // Taken before the move below, which leaves `service` empty.
        pools = service.get();
        container.Bind<IGNPoolsService>(std::move(service));
    }
    // Relies on Setup having run first, as that is where `pools` is set.
    void Init(IGNContainer&) override { pools->CreatePools(); }
};

class GNSplitPoolServiceTest : public ::testing::Test {
protected:
    GNSplitPoolServiceTest() : runtime({BEACH_TEST_DATA_DIR "/pools", 1}) {
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) {
                problems.emplace_back(text);
            }
        });
        // Component types are registered before a test loads anything, so that templates can name
        // them.
        RegisterGannetComponents(runtime.registry);
        engine::graphs::RegisterGraphComponents(runtime.registry);
        runtime.registry.Register<ResetCounter>("ResetCounter");
    }
    ~GNSplitPoolServiceTest() override {
        // The listener writes to `problems`, which is destroyed before `runtime` because it is
        // declared after it. Removed here, it cannot be called by anything the runtime logs while
        // it shuts down.
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
    }

    /// The service of a root made over these databases, in the active scene; the root has not
    /// started yet.
    GNSplitPoolService& AttachRoot(std::vector<std::string> databases) {
        // Made detached so that `databases` can be filled before the root comes alive. Attaching
        // runs Setup, and only after that are root.pools and the container's worlds service there
        // to be used.
        engine::GameObject& object = runtime.graph.CreateDetached("Root");
        PoolsRoot& root = object.AddComponent<PoolsRoot>();
        root.databases = std::move(databases);
        runtime.graph.Attach(object, runtime.graph.activeScene());
        world = &GNContextRoot::Container()->Resolve<IGNWorldsService>()->Default();
        return *root.pools;
    }
    /// The same, once the root has started: its pools are made by then.
    GNSplitPoolService& MakePools(std::vector<std::string> databases = {"databases/Pools",
                                                                        "databases/Scenes"}) {
        // The frame is what starts the root, and with it runs Init and CreatePools.
        GNSplitPoolService& pools = AttachRoot(std::move(databases));
        RunFrame();
        return pools;
    }
    // A refused spawn is recorded as a failure but does not stop the test, so a null result can
    // still reach the caller; tests that go on to use the object may assert on it first.
    engine::GameObject* Spawn(GNSplitPoolService& pools, const GNPrefab& prefab,
                              const GNPrefabSpawnSettings& settings = {}) {
        engine::GameObject* instance = nullptr;
        EXPECT_TRUE(pools.Spawn(prefab, settings, instance)) << prefab.Name();
        return instance;
    }
    // Records a failure when the instance has no entity in `world`, so the call is a check in
    // itself even where its result is dropped.
    int EntityOf(const engine::GameObject& instance) const {
        int entity = 0;
        EXPECT_TRUE(GNEntityMappingService::GetEntity(instance, world, entity));
        return entity;
    }
    void RunFrame() { runtime.loop.RunFrame(1.0 / 60.0); }
    /// Frames until the scenes service has nothing under way (at most 60).
    void SettleScenes() {
        const IGNScenesService& scenes = *GNContextRoot::Container()->Resolve<IGNScenesService>();
        // The bound keeps a load that never ends from hanging the test. The assertion below then
        // reports it, but leaves only this helper: the calling test goes on.
        for (int frame = 0; frame < 60 && scenes.IsLoading(); ++frame) {
            RunFrame();
        }
        ASSERT_FALSE(scenes.IsLoading());
    }

    engine::Runtime runtime;
    engine::ecs::World* world = nullptr;
    std::vector<std::string> problems;

private:
    int listener_ = 0;
};

TEST_F(GNSplitPoolServiceTest, MakesEveryPoolWhenTheRootStartsWithItsInstancesMadeInAdvance) {
    const int before = runtime.graph.objectCount();
    GNSplitPoolService& pools = AttachRoot({"databases/Pools", "databases/Scenes"});
    // Injected with the other services, it makes nothing: their Init may not have run yet.
    EXPECT_FALSE(pools.IsInitialized());
    // The one new object is the root itself, so no pooled instance exists before the first frame.
    EXPECT_EQ(runtime.graph.objectCount(), before + 1);
    EXPECT_EQ(pools.SceneParent(GNSplitPoolService::NoScene()), nullptr);

    RunFrame();
    EXPECT_TRUE(pools.IsInitialized());
    EXPECT_EQ(pools.IdleCount(kBox), 2);
    EXPECT_EQ(pools.IdleCount(kBall), 1);

    engine::Transform* parent = pools.SceneParent(GNSplitPoolService::NoScene());
    ASSERT_NE(parent, nullptr);
    // Two boxes and one ball, all parked under the default parent. The pool with the unknown
    // template adds none.
    ASSERT_EQ(parent->childCount(), 3);
    for (engine::Transform* idle : parent->children()) {
        EXPECT_FALSE(idle->gameObject().activeSelf());
        EntityOf(idle->gameObject());  // injected: the entity root made its entity
    }
}

TEST_F(GNSplitPoolServiceTest, AMissingTemplateGetsOneErrorAndNoPoolButTheOthersAreMade) {
    GNSplitPoolService& pools = MakePools();
    EXPECT_THAT(problems, ElementsAre(HasSubstr("pool \"Items/Ghost\" not made, its objects "
                                                "cannot be spawned: unknown template "
                                                "\"prefabs/Nowhere\"")));
    // Every template was tried: the game runs without the broken one.
    EXPECT_TRUE(pools.IsInitialized());
    EXPECT_EQ(pools.IdleCount(kBox), 2);
    std::vector<std::pair<engine::GameObject*, bool>> reported;
    // The callback has to report a failed spawn too, with a null instance and false.
    pools.SetOnPoolSpawn([&](engine::GameObject* instance, bool success) {
        reported.emplace_back(instance, success);
    });
    // Starts at a live object, so the null check below shows that a refused spawn clears the out
    // parameter and does not just leave it alone.
    engine::GameObject* instance = &runtime.graph.CreateObject("Stale");
    EXPECT_FALSE(pools.Spawn(kGhost, {}, instance));
    EXPECT_EQ(instance, nullptr);
    EXPECT_THAT(reported, ElementsAre(std::pair<engine::GameObject*, bool>(nullptr, false)));
}

TEST_F(GNSplitPoolServiceTest, WithoutAPoolsDatabaseNothingIsMadeAndItNeverInitialises) {
    GNSplitPoolService& pools = MakePools({});
    EXPECT_FALSE(pools.IsInitialized());
    EXPECT_THAT(problems, ElementsAre(HasSubstr("no pools database is bound")));
    engine::GameObject* instance = nullptr;
    EXPECT_FALSE(pools.Spawn(kBox, {}, instance));
}

TEST_F(GNSplitPoolServiceTest, BeforeItsInitNothingCanBeTaken) {
    // Built by hand, with no root to call CreatePools, so it has no pool to take from.
    GNSplitPoolService pools(runtime.graph, runtime.templates, runtime.catalog);
    EXPECT_FALSE(pools.IsInitialized());
    engine::GameObject* instance = nullptr;
    EXPECT_FALSE(pools.Spawn(kBox, {}, instance));
}

TEST_F(GNSplitPoolServiceTest, ATakenInstanceIsActiveInjectedAndPlacedUnderItsParent) {
    GNSplitPoolService& pools = MakePools();
    engine::GameObject& holder = runtime.graph.CreateObject("Holder");
    // The offset and the scale tell world from local space. Applied as a local position, (4, 5, 6)
    // would be doubled to (8, 10, 12) and moved to (18, 10, 12); the test expects (4, 5, 6) in the
    // world.
    holder.transform().SetPosition({10, 0, 0});
    holder.transform().SetLocalScale({2, 2, 2});
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    engine::GameObject* box = Spawn(pools, kBox, {glm::vec3(4, 5, 6), turn, &holder.transform()});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_EQ(box->transform().parent(), &holder.transform());
    const glm::vec3 position = box->transform().position();
    EXPECT_NEAR(glm::distance(position, glm::vec3(4, 5, 6)), 0.0f, 1e-4f);
    const TransformRef& ref = world->GetPool<TransformRef>().Get(EntityOf(*box));
    EXPECT_EQ(ref.InitialPosition, glm::vec3(4, 5, 6));
    // For unit quaternions a dot product of 1 means the same rotation, which allows a small
    // tolerance where a direct comparison would not.
    EXPECT_NEAR(glm::dot(ref.InitialRotation, turn), 1.0f, 1e-5f);
    EXPECT_EQ(pools.IdleCount(kBox), 1);
}

TEST_F(GNSplitPoolServiceTest, ASpawnWithoutAPoseKeepsThePreviousLifesPose) {
    GNSplitPoolService& pools = MakePools();
    engine::GameObject* ball = Spawn(pools, kBall, {glm::vec3(3, 0, 3), std::nullopt, nullptr});
    ASSERT_TRUE(pools.Despawn(ball));

    // The pool held a single idle ball, now returned, so the same object has to come back.
    EXPECT_EQ(Spawn(pools, kBall), ball);
    EXPECT_NEAR(glm::distance(ball->transform().position(), glm::vec3(3, 0, 3)), 0.0f, 1e-5f);
    // The return put the ball under the pool's parent, and a spawn without a parent takes it out
    // again. Its world position has to survive both moves.
    EXPECT_EQ(ball->transform().parent(), nullptr);
    EXPECT_EQ(world->GetPool<TransformRef>().Get(EntityOf(*ball)).InitialPosition,
              glm::vec3(3, 0, 3));
}

TEST_F(GNSplitPoolServiceTest, AReturnedInstanceIsParkedInactiveAndASecondReturnIsRefused) {
    GNSplitPoolService& pools = MakePools();
    int despawned = 0;
    pools.SetOnPoolDespawn([&](engine::GameObject*) { ++despawned; });
    engine::GameObject* box = Spawn(pools, kBox);

    EXPECT_TRUE(pools.Despawn(box));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(box->transform().parent(), pools.SceneParent(GNSplitPoolService::NoScene()));
    EXPECT_EQ(pools.IdleCount(kBox), 2);

    // The refused return changes neither the idle count nor the number of callbacks. Were the box
    // listed twice, two later spawns could be given the same object.
    EXPECT_FALSE(pools.Despawn(box));
    EXPECT_EQ(pools.IdleCount(kBox), 2);
    EXPECT_EQ(despawned, 1);
}

TEST_F(GNSplitPoolServiceTest, RefusesWhatNoPoolHandedOut) {
    GNSplitPoolService& pools = MakePools();
    // An object that no pool made is refused and left as it was, still active; null is refused as
    // well.
    engine::GameObject& stranger = runtime.graph.CreateObject("Stranger");
    EXPECT_FALSE(pools.Despawn(&stranger));
    EXPECT_FALSE(pools.Despawn(nullptr));
    EXPECT_TRUE(stranger.activeSelf());
    // An idle instance switched on by someone else is still known to be idle.
    engine::GameObject& idle =
        pools.SceneParent(GNSplitPoolService::NoScene())->GetChild(0)->gameObject();
    ASSERT_FALSE(idle.activeSelf());
    idle.SetActive(true);
    EXPECT_FALSE(pools.Despawn(&idle));
}

TEST_F(GNSplitPoolServiceTest, PoolRemoveComponentsAreStrippedOnReturnAndTheEntityLivesOn) {
    GNSplitPoolService& pools = MakePools();
    engine::GameObject* box = Spawn(pools, kBox);
    const int entity = EntityOf(*box);
    // Kept from the first life and compared with the handle in the next one, to show that the
    // object still has the same entity.
    const engine::ecs::PackedEntity handle = world->PackEntity(entity);
    world->GetPool<LifeMark>().Add(entity).value = 7;
    world->GetPool<Keepsake>().Add(entity).value = 9;

    ASSERT_TRUE(pools.Despawn(box));
    EXPECT_FALSE(world->GetPool<LifeMark>().Has(entity));
    ASSERT_TRUE(world->GetPool<Keepsake>().Has(entity));
    EXPECT_EQ(world->GetPool<Keepsake>().Get(entity).value, 9);
    // Another box is idle too, so getting this one back also depends on the last returned being
    // the first taken.
    EXPECT_EQ(Spawn(pools, kBox), box);
    EXPECT_EQ(world->PackEntity(EntityOf(*box)), handle);
}

TEST_F(GNSplitPoolServiceTest, TakeAndReturnKeepTheLiveObjectsBoundedOverManyCycles) {
    GNSplitPoolService& pools = MakePools();
    // Counted with two boxes idle. The first cycle takes these and makes three more, then keeps
    // three and ends two; later cycles take three and make two. Each cycle so settles at one box
    // more than here, which is the two extra objects allowed below.
    const int before = runtime.graph.objectCount();
    std::vector<engine::GameObject*> taken;
    for (int cycle = 0; cycle < 1000; ++cycle) {
        // Five at once from a pool that keeps three: two are made, then ended on return.
        for (int i = 0; i < 5; ++i) {
            taken.push_back(Spawn(pools, kBox));
        }
        for (engine::GameObject* box : taken) {
            ASSERT_TRUE(pools.Despawn(box));
        }
        taken.clear();
        // A despawn beyond the pool's size only requests destruction; the frame carries it out
        // before the objects are counted.
        RunFrame();
        ASSERT_EQ(pools.IdleCount(kBox), 3);
        // The Box template is an object and a child.
        ASSERT_EQ(runtime.graph.objectCount(), before + 2);
    }
}

TEST_F(GNSplitPoolServiceTest, TheLevelTheRootStartsInSizesThePoolsItHasSettingsFor) {
    // Made active before the root is attached, so the root lands in this scene and the pools are
    // sized for it from their start.
    runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Arena"));
    GNSplitPoolService& pools = MakePools();
    EXPECT_EQ(pools.IdleCount(kBall), 1);
    engine::Transform* parent = pools.SceneParent(kArena);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name(), "Pool Levels/Arena");

    // One ball is idle and the second is made on demand. The first return fills the single place,
    // which leaves none for the second.
    engine::GameObject* first = Spawn(pools, kBall);
    engine::GameObject* second = Spawn(pools, kBall);
    EXPECT_TRUE(pools.Despawn(first));
    EXPECT_TRUE(pools.Despawn(second));  // beyond the scene's pool size of 1: ended
    EXPECT_EQ(pools.IdleCount(kBall), 1);
    EXPECT_EQ(first->transform().parent(), parent);
    // Can still be read here, as the object is marked for destruction and not yet destroyed.
    EXPECT_TRUE(second->destroyRequested());
}

TEST_F(GNSplitPoolServiceTest, ALevelLoadedLaterSizesThePoolsForItUntilItIsUnloaded) {
    GNSplitPoolService& pools = MakePools();
    IGNScenesService& scenes = *GNContextRoot::Container()->Resolve<IGNScenesService>();
    // The pools already exist with the template's own sizes, so this load has to change them while
    // they are in use.
    ASSERT_TRUE(scenes.LoadScene(kArena, false, {}));
    SettleScenes();
    engine::Transform* arena = pools.SceneParent(kArena);
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(pools.IdleCount(kBall), 1);
    engine::GameObject* kept = Spawn(pools, kBall);
    engine::GameObject* ended = Spawn(pools, kBall);
    EXPECT_TRUE(pools.Despawn(kept));
    EXPECT_TRUE(pools.Despawn(ended));  // beyond the level's pool size of 1
    EXPECT_EQ(kept->transform().parent(), arena);
    EXPECT_TRUE(ended->destroyRequested());

    // `kept` is parked under the level's parent at this point, so unloading has to move it to the
    // default parent and not lose it with the level.
    ASSERT_TRUE(scenes.UnloadScene(kArena, {}));
    SettleScenes();
    // Back to the template's own sizes: four kept, under the default parent.
    EXPECT_EQ(kept->transform().parent(), pools.SceneParent(GNSplitPoolService::NoScene()));
    std::vector<engine::GameObject*> balls;
    // One ball is idle and three are made. All four returns are kept, where the level's size would
    // have kept one and ended three.
    for (int i = 0; i < 4; ++i) {
        balls.push_back(Spawn(pools, kBall));
    }
    for (engine::GameObject* ball : balls) {
        EXPECT_TRUE(pools.Despawn(ball));
    }
    EXPECT_EQ(pools.IdleCount(kBall), 4);
}

TEST_F(GNSplitPoolServiceTest, APooledObjectRunsItsGraphFromTheStartInEveryLife) {
    GNSplitPoolService& pools = MakePools({"databases/WalkerPools"});
    engine::GameObject* walker = Spawn(pools, kWalker);
    ASSERT_NE(walker, nullptr);
    auto* owner = walker->GetComponent<engine::graphs::StateMachineOwner>();
    ASSERT_NE(owner, nullptr);
    // Both lives use the same object and owner. Each pass expects the spawn alone to have started
    // the graph, finds it in its Walk state after one frame, and lets it end within six more. The
    // return and spawn at the end of the pass begin the next life, which has to start from Walk
    // again and not stay finished.
    for (int life = 0; life < 2; ++life) {
        ASSERT_TRUE(owner->isRunning()) << "life " << life;
        RunFrame();
        EXPECT_THAT(owner->DescribeGraph(), HasSubstr("state \"Walk\"")) << "life " << life;
        for (int frame = 0; frame < 6; ++frame) {
            RunFrame();
        }
        EXPECT_EQ(owner->status(), engine::graphs::RunStatus::Success) << "life " << life;
        ASSERT_TRUE(pools.Despawn(walker));
        ASSERT_EQ(Spawn(pools, kWalker), walker);
    }
}

TEST_F(GNSplitPoolServiceTest, ResettableComponentsAreResetOnEachReturn) {
    GNSplitPoolService& pools = MakePools({"databases/ResettingPools"});
    engine::GameObject* shell = Spawn(pools, kShell);
    auto* counter = shell->GetComponentInChildren<ResetCounter>(true);
    ASSERT_NE(counter, nullptr);
    for (int life = 0; life < 3; ++life) {
        ASSERT_TRUE(pools.Despawn(shell));
        ASSERT_EQ(Spawn(pools, kShell), shell);
    }
    // Three returns give three resets, so making the shell and taking it four times added none.
    EXPECT_EQ(counter->resets, 3);
}

TEST_F(GNSplitPoolServiceTest, InstancesDestroyedByOthersAreForgottenNotHandedOut) {
    GNSplitPoolService& pools = MakePools();
    engine::GameObject* live = Spawn(pools, kBox);
    // Destroying the parent takes the idle instances below it along. The live box was spawned
    // without a parent, so it is destroyed separately.
    runtime.graph.Destroy(pools.SceneParent(GNSplitPoolService::NoScene())->gameObject());
    runtime.graph.Destroy(*live);
    // Both destructions take effect in this frame; after it the pool must count neither box and
    // must not return the old parent.
    RunFrame();
    EXPECT_EQ(pools.IdleCount(kBox), 0);
    EXPECT_EQ(pools.SceneParent(GNSplitPoolService::NoScene()), nullptr);

    // With nothing idle and the parent gone, the pool has to make a new instance, which can then
    // be returned like any other.
    engine::GameObject* fresh = Spawn(pools, kBox);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_TRUE(pools.Despawn(fresh));
    EXPECT_EQ(fresh->transform().parent(), pools.SceneParent(GNSplitPoolService::NoScene()));
}

}  // namespace
}  // namespace Gannet
