// The four scene action tasks, run in graphs: LoadSceneActionTask, UnloadSceneActionTask,
// UnloadActiveSceneActionTask and ReloadSceneActionTask.

#include "Engine/Graphs/Blackboard.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Scenes/LoadSceneActionTask.h"
#include "ScenesTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Gannet::test {
namespace {

using ::testing::IsEmpty;

// Runs each task inside a small state machine and reads the outcome from the state it ends in,
// "Succeeded" or "Failed", while counting the loads and unloads the service began.
class SceneActionTasksTest : public ScenesTestWorld {
protected:
    SceneActionTasksTest() {
        // The variable starts as null; Start gives it the scene before the graph runs, and the
        // "_scene" parameter reads it from the blackboard.
        const std::string scene = R"({ "scene": { "type": "GNScene", "value": null } })";
        Write("graphs/Load", ActionMachine(R"([ { "task": "LoadSceneActionTask",
            "params": { "_scene": { "var": "scene" }, "SetActive": true } } ])",
                                           scene));
        Write("graphs/Unload", ActionMachine(R"([ { "task": "UnloadSceneActionTask",
            "params": { "_scene": { "var": "scene" } } } ])",
                                             scene));
        // This graph and the reload graph declare no scene variable, since their tasks work on the
        // active scene; their cases therefore pass a null scene.
        Write("graphs/UnloadActive",
              ActionMachine(R"([ { "task": "UnloadActiveSceneActionTask" } ])"));
        Write("graphs/Reload", ActionMachine(R"([ { "task": "ReloadSceneActionTask" } ])"));
        OpenWithService();
        // The flows live in a scene of their own, as the interface scene's do, so that unloading
        // a level does not take them along.
        flows = &runtime->graph.CreateScene("Flows");
        // Both notifications are sent only for requests the service accepts, so a refused request
        // leaves the count unchanged.
        const auto count = [this](const GNScene&) { ++requestsTaken; };
        service->OnSceneLoad().Add(count);
        service->OnSceneUnload().Add(count);
    }

    /// An owner of `graph` on a new object, its "scene" variable set when it has one, started.
    engine::graphs::StateMachineOwner& Start(const std::string& graph, const GNScene* scene) {
        // Created detached so that the graph asset is set and the automatic start is off before
        // the object joins a scene. Otherwise the graph could start before its scene variable is
        // set.
        engine::GameObject& object = runtime->graph.CreateDetached("Flow");
        auto& owner = object.AddComponent<engine::graphs::StateMachineOwner>();
        owner.graphAsset = engine::AssetKey{graph};
        owner.startOnEnable = false;
        runtime->graph.Attach(object, *flows);
        if (scene) {
            owner.blackboard().Set<GNScene>("scene", *scene);
        }
        owner.StartGraph();
        return owner;
    }

    /// Frames until the owner's graph ends (at most 60).
    void RunUntilEnded(const engine::graphs::StateMachineOwner& owner) {
        for (int frames = 0; owner.isRunning() && frames < 60; ++frames) {
            RunFrame();
        }
        EXPECT_FALSE(owner.isRunning());
    }

    // Set in the constructor once the runtime is open; the scene graph owns the scene.
    engine::Scene* flows = nullptr;
    // Loads and unloads begun.
    int requestsTaken = 0;
};

// What is done with level1 before the task runs. Level1Inactive leaves it loaded while a scene
// unknown to the service stays active.
enum class Before { Nothing, Level1Active, Level1Inactive };

// One run of a task: the graph and its scene, the state of level1 beforehand, and what must hold
// after the graph has ended.
struct TaskCase {
    const char* name;
    const char* graph;
    const GNScene* scene;
    Before before;
    const char* endState;
    bool level1LoadedAfter;
    int requestsTaken;  // 0: the task ended at once, without waiting for the service
};

TEST_F(SceneActionTasksTest, EndAsTheServiceAnswersTheirRequests) {
    // The two tasks for the active scene differ when the service has none: unloading it counts as
    // success with no request made, while reloading it fails.
    const TaskCase cases[] = {
        {"load", "graphs/Load", &level1, Before::Nothing, "Succeeded", true, 1},
        {"second load", "graphs/Load", &level1, Before::Level1Inactive, "Failed", true, 0},
        {"load of an unknown scene", "graphs/Load", &unknown, Before::Nothing, "Failed", false, 0},
        {"load of a broken file", "graphs/Load", &broken, Before::Nothing, "Failed", false, 1},
        {"unload", "graphs/Unload", &level1, Before::Level1Inactive, "Succeeded", false, 1},
        {"unload of a scene not loaded", "graphs/Unload", &level1, Before::Nothing, "Failed", false,
         0},
        {"unload of the active scene", "graphs/UnloadActive", nullptr, Before::Level1Active,
         "Succeeded", false, 1},
        {"unload active without a scene of the service's", "graphs/UnloadActive", nullptr,
         Before::Level1Inactive, "Succeeded", true, 0},
        {"reload", "graphs/Reload", nullptr, Before::Level1Active, "Succeeded", true, 2},
        {"reload without a scene of the service's", "graphs/Reload", nullptr,
         Before::Level1Inactive, "Failed", true, 0},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before != Before::Nothing) {
            Preload(level1, c.before == Before::Level1Active);
        }
        // Reset after the preload, which is itself a load and would be counted. A reload then
        // gives 2, one for its unload and one for its load.
        requestsTaken = 0;
        engine::graphs::StateMachineOwner& owner = Start(c.graph, c.scene);
        RunUntilEnded(owner);
        EXPECT_EQ(owner.currentState(), c.endState);
        EXPECT_EQ(requestsTaken, c.requestsTaken);
        EXPECT_EQ(service->IsLoaded(level1), c.level1LoadedAfter);
        // The reload case is the only one that began with level1 active and must end with it
        // active again.
        if (std::string(c.name) == "reload") {
            GNScene active;
            EXPECT_TRUE(service->GetActiveScene(active));
            EXPECT_EQ(active, level1);
        }
        // The owner goes first, then level1 is unloaded if the case left it loaded, so each case
        // starts from the same state. The unload's result is ignored, as level1 may already be
        // gone.
        runtime->graph.Destroy(owner.gameObject());
        service->UnloadScene(level1, {});
        RunUntilSettled();
        errors.clear();  // the broken file's
    }
}

// Covers the two ways a waiting task can lose its graph: the owner is stopped but still exists, or
// its object is destroyed. The service finishes both loads regardless, and their callbacks must
// not disturb anything.
TEST_F(SceneActionTasksTest, ALoadEndingAfterItsOwnerWentIsHarmless) {
    engine::graphs::StateMachineOwner& stopped = Start("graphs/Load", &level1);
    RunFrame();
    // Stopping with true ends the run as a success, although the load it waited for is still
    // unfinished.
    stopped.StopGraph(true);
    engine::graphs::StateMachineOwner& gone = Start("graphs/Load", &level2);
    RunFrame();
    ASSERT_TRUE(service->IsLoading(level2));
    // Checked just above to be still loading, so the callback arrives after the object is gone.
    // `gone` must not be used from here on.
    runtime->graph.Destroy(gone.gameObject());
    RunUntilSettled();
    EXPECT_TRUE(service->IsLoaded(level1));
    EXPECT_TRUE(service->IsLoaded(level2));
    EXPECT_EQ(stopped.status(), engine::graphs::RunStatus::Success);
    // Had the callback still driven the graph, the state would have become "Succeeded".
    EXPECT_EQ(stopped.currentState(), "Run") << "the late callback did not move the graph";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneActionTasksTest, InfoTextsNameTheScene) {
    // Needs no graph: the parameter holds the scene directly instead of naming a variable. The
    // text shows the full name, group included.
    LoadSceneActionTask task;
    task._scene = engine::graphs::Parameter<GNScene>(level1);
    EXPECT_EQ(task.info(), "<color=green>Load</color> <color=yellow>Levels/Level 1</color> Scene");
}

}  // namespace
}  // namespace Gannet::test
