// The two scene condition tasks, run in graphs: LoadSceneConditionTask and
// LoadedSceneConditionTask.

#include "Engine/Graphs/Blackboard.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "ScenesTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Gannet::test {
namespace {

using ::testing::IsEmpty;

// Gives each condition a graph of two states, "Waiting" and the final "Held", whose only
// transition is guarded by that condition. Once the condition has held, the graph stays in "Held",
// so even a condition that is true for a moment can be read afterwards.
class SceneConditionTasksTest : public ScenesTestWorld {
protected:
    SceneConditionTasksTest() {
        // The two graphs differ only in the task name spliced into the JSON, and each is stored
        // under that name, which Watch uses to find it.
        for (const char* task : {"LoadSceneConditionTask", "LoadedSceneConditionTask"}) {
            Write(std::string("graphs/") + task, R"({ "kind": "stateMachine",
                "variables": { "scene": { "type": "GNScene", "value": null } },
                "start": "Waiting",
                "states": [
                  { "name": "Waiting", "transitions": [ { "to": "Held",
                      "conditions": [ { "task": ")" + std::string(task) +
                                                     R"(",
                                        "params": { "Scene": { "var": "scene" } } } ] } ] },
                  { "name": "Held", "final": true } ] })");
        }
        OpenWithService();
    }

    /// The condition's graph watching `scene`, started and stepped once, so that the condition
    /// has had its first use.
    engine::graphs::StateMachineOwner& Watch(const char* task, const GNScene& scene) {
        engine::GameObject& object = runtime->graph.CreateObject(task);
        auto& owner =
            AddOwner<engine::graphs::StateMachineOwner>(object, std::string("graphs/") + task);
        // Set before the start, because the graph's variable is null by default.
        owner.blackboard().Set<GNScene>("scene", scene);
        owner.StartGraph();
        // The first use has to come before the tests request a load; a condition that waits for a
        // notification could otherwise miss it.
        RunFrame();
        return owner;
    }
};

TEST_F(SceneConditionTasksTest, LoadSceneHoldsWhenALoadOfItsSceneOrAnySceneBegins) {
    // The none identifier as the watched scene stands for any scene.
    const GNScene none = GNNone<GNScene>();
    const struct {
        const char* name;
        const GNScene* watched;
        bool held;
    } cases[] = {
        {"its scene", &level1, true},
        {"any scene", &none, true},
        {"another scene", &level2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& owner = Watch("LoadSceneConditionTask", *c.watched);
        // Two more frames with nothing loading show that the condition does not become true
        // without a load beginning.
        RunFrames(2);
        ASSERT_EQ(owner.currentState(), "Waiting") << "its own check is false";

        service->LoadScene(level1, false, {});
        // One frame is enough, since the condition answers to the beginning of the load and not to
        // its end.
        RunFrame();
        EXPECT_EQ(owner.currentState(), c.held ? "Held" : "Waiting");
        RunUntilSettled();
        // level1 must be unloaded again, or the next case's load would be refused and no
        // notification sent.
        service->UnloadScene(level1, {});
        RunUntilSettled();
        runtime->graph.Destroy(owner.gameObject());
    }
}

TEST_F(SceneConditionTasksTest, LoadedHoldsWhileItsSceneIsLoaded) {
    Preload(level2, false);
    // Loaded before the condition was ever used, so this one can only hold by asking the service
    // for the present state; `waiting` covers a scene that is loaded later.
    auto& loadedAlready = Watch("LoadedSceneConditionTask", level2);
    auto& waiting = Watch("LoadedSceneConditionTask", level1);
    RunFrame();
    EXPECT_EQ(loadedAlready.currentState(), "Held");
    EXPECT_EQ(waiting.currentState(), "Waiting");

    service->LoadScene(level1, false, {});
    RunFrame();
    EXPECT_EQ(waiting.currentState(), "Waiting") << "loading is not loaded";
    RunUntilSettled();
    // Settling stops on the frame in which the load ends, so one more lets the graph check its
    // condition after that.
    RunFrame();
    EXPECT_EQ(waiting.currentState(), "Held");
}

// With no scene named there is no state to ask about, so level2 being loaded already does not
// count. Only the end of a load that happens while the graph is watching does.
TEST_F(SceneConditionTasksTest, LoadedOfNoSceneHoldsOnlyWhenAnySceneFinishesLoading) {
    Preload(level2, false);
    auto& owner = Watch("LoadedSceneConditionTask", GNNone<GNScene>());
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Waiting") << "a loaded scene is not enough";

    service->LoadScene(level1, false, {});
    // The load has begun but not finished, which must not be taken for the end of it.
    RunFrame();
    EXPECT_EQ(owner.currentState(), "Waiting");
    RunUntilSettled();
    RunFrame();
    EXPECT_EQ(owner.currentState(), "Held");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneConditionTasksTest, WithoutAScenesServiceTheFirstUseFailsWithAClearError) {
    // A newer root's container, without the service, is the one tasks are injected from.
    runtime->graph.CreateObject("Bare Root").AddComponent<BindingRoot>();
    // Watch runs one frame and the next line another, yet exactly one error is expected: the
    // failure is reported on the first use and not again on each check.
    auto& owner = Watch("LoadedSceneConditionTask", level1);
    RunFrame();
    EXPECT_EQ(owner.currentState(), "Waiting");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("no scenes service is bound"));
}

}  // namespace
}  // namespace Gannet::test
