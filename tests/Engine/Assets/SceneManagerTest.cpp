/*
 * Drives SceneManager frame by frame and checks what an operation shows at each stage. An
 * asynchronous load reads its file in one step, builds detached objects in batches, and activates
 * them in a further step, so nothing is live until the end. Unloading has to wait until the
 * objects have been removed. An operation is advanced by Step and stays readable until the Step
 * after the one in which it ended, so the tests look at it before running another frame. LoadScene
 * does the same work in one call and throws where the asynchronous form logs and stores the error.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/SceneManager.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// A scene of `count` root objects, each with a Probe whose value is set (two units each).
std::string ProbeScene(int count) {
    // The Probe values count up from 0, and the separator is left out before the first object. A
    // count of 0 gives an empty but valid list.
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += (i ? ", " : "") + std::string(R"({ "name": "P", "components": [
            { "type": "Probe", "fields": { "value": )") +
                   std::to_string(i) + " } } ] }";
    }
    return R"({ "name": "Probes", "objects": [ )" + objects + " ] }";
}

// Inherits the log capture, so it covers the whole test; tests that count messages open a further
// one at the point they care about.
class SceneManagerTest : public AssetTestWorld, protected test_support::LogCapture {
protected:
    TempFolder folder;
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressOverFramesThenActivates) {
    folder.Write("scenes/Probes.json", ProbeScene(10));  // 20 units
    Open(folder.path());
    // Batches of 6 split the 20 units into 6, 6, 6 and 2, so the last batch is a short one.
    scenes->SetUnitsPerStep(6);
    SceneLoadOperation& load = scenes->LoadSceneAsync("scenes/Probes");
    std::vector<SceneLoadOperation*> completed;
    load.onCompleted = [&](SceneLoadOperation& op) { completed.push_back(&op); };

    EXPECT_TRUE(scenes->isLoading());
    EXPECT_EQ(load.progress(), 0.0f);
    std::vector<float> progress;
    while (!load.isDone()) {
        RunFrame();
        progress.push_back(load.progress());
        if (!load.isDone()) {
            EXPECT_EQ(load.scene(), nullptr);
            EXPECT_EQ(graph.objectCount(), 0) << "nothing is live before activation";
        }
        // Stops the loop if the load never ends. Six frames are expected.
        ASSERT_LT(progress.size(), 20u);
    }
    // Read, four batches of at most six units, activation.
    EXPECT_THAT(
        progress,
        ElementsAre(FloatEq(0.1f), FloatEq(0.1f + 0.8f * 6 / 20), FloatEq(0.1f + 0.8f * 12 / 20),
                    FloatEq(0.1f + 0.8f * 18 / 20), FloatEq(0.9f), FloatEq(1.0f)));
    ASSERT_NE(load.scene(), nullptr);
    EXPECT_EQ(load.scene()->name(), "Probes");
    EXPECT_EQ(load.scene()->path(), (folder.path() / "scenes/Probes.json").generic_string());
    EXPECT_EQ(load.scene()->rootObjects().size(), 10u);
    EXPECT_EQ(load.error(), "");
    EXPECT_EQ(Probe::awoken, 10);
    EXPECT_THAT(completed, ElementsAre(&load));
    EXPECT_FALSE(scenes->isLoading());
    EXPECT_NE(&graph.activeScene(), load.scene()) << "loads are additive";

    RunFrame();
    EXPECT_EQ(completed.size(), 1u) << "the callback runs once";
}

TEST_F(SceneManagerTest, ActivationWaitsForPermission) {
    folder.Write("scenes/Probes.json", ProbeScene(2));
    Open(folder.path());
    SceneLoadOperation& load = scenes->LoadSceneAsync("scenes/Probes");
    // Set before the first frame, so activation cannot happen early.
    load.allowSceneActivation = false;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrame();
    }
    EXPECT_FALSE(load.isDone());
    // 0.9 means that the file is read and its 4 units are built, and only activation is left. The
    // built objects stay out of the graph's count while they wait.
    EXPECT_EQ(load.progress(), 0.9f);
    EXPECT_EQ(load.scene(), nullptr);
    EXPECT_EQ(graph.objectCount(), 0);
    EXPECT_TRUE(scenes->isLoading());

    load.allowSceneActivation = true;
    RunFrame();
    EXPECT_TRUE(load.isDone());
    ASSERT_NE(load.scene(), nullptr);
    EXPECT_EQ(graph.objectCount(), 2);
}

TEST_F(SceneManagerTest, LoadsByKeyOrByPath) {
    Open(SceneDataDir());
    const std::string path = (SceneDataDir() / "scenes/Level.json").generic_string();
    SceneLoadOperation& byKey = scenes->LoadSceneAsync("scenes/Level");
    SceneLoadOperation& byPath = scenes->LoadSceneAsync(path);
    // Three frames are enough for both loads, since each frame advances both: one for reading, one
    // for a single batch, one for activation.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(byKey.isDone() && byPath.isDone());
    for (const SceneLoadOperation* load : {&byKey, &byPath}) {
        ASSERT_NE(load->scene(), nullptr) << load->error();
        EXPECT_EQ(load->scene()->name(), "Level 1");
        EXPECT_EQ(load->scene()->path(), path);
        GameObject* root = RootNamed(*load->scene(), "Root");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->attached());
        EXPECT_EQ(root->scene(), load->scene());
    }
    // Loading the same file twice gives two separate scenes, with no sharing between them.
    EXPECT_NE(byKey.scene(), byPath.scene());
}

TEST_F(SceneManagerTest, FailedLoadLogsOnceCallsBackAndLeavesNothing) {
    const auto bad = folder.Write("scenes/Bad.json", R"({ "objects": [
        { "name": "A", "components": [ { "type": "Probe" } ] },
        { "name": "B", "components": [ { "type": "Probe" } ] },
        { "name": "C", "components": [ { "type": "Probe", "fields": { "value": "x" } } ] } ] })");
    Open(folder.path());
    // One unit per step lets A and B be built in earlier frames, so the failure at C comes when
    // there is something to clean up. Reading takes one frame and the file has six units, which
    // fits in the eight frames allowed below.
    scenes->SetUnitsPerStep(1);
    const std::string badError =
        bad.generic_string() +
        ": object \"C\", component \"Probe\", field \"value\": expected an integer, got a string";
    const struct {
        const char* pathOrKey;
        std::string error;
    } cases[] = {
        {"scenes/Bad", badError},
        {"scenes/Nope",
         "cannot load scene \"scenes/Nope\": no asset has this key and no file "
         "has this path"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the match on a single error counts only what this
        // load logged.
        test_support::LogCapture log;
        int callbacks = 0;
        SceneLoadOperation& load = scenes->LoadSceneAsync(c.pathOrKey);
        load.onCompleted = [&](SceneLoadOperation&) { ++callbacks; };
        // The operation is dropped at the Step after it ended: look before that.
        for (int frame = 0; frame < 8 && !load.isDone(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(load.isDone());
        EXPECT_EQ(load.error(), c.error);
        // A failed operation is still done and still calls back. An empty scene together with a
        // message is how the caller tells it from success.
        EXPECT_EQ(load.scene(), nullptr);
        EXPECT_EQ(callbacks, 1);
        EXPECT_THAT(log.errors, ElementsAre(c.error));
        EXPECT_FALSE(scenes->isLoading());
        EXPECT_EQ(Probe::alive, 0);
        EXPECT_EQ(Probe::awoken, 0);
        EXPECT_EQ(graph.objectCount(), 0);
        // The one scene is the graph's own, there before the load began.
        EXPECT_EQ(graph.scenes().size(), 1u) << "no scene was made";
    }
}

TEST_F(SceneManagerTest, LoadSceneBuildsAtOnceOrThrows) {
    const auto bad = folder.Write("scenes/Bad.json",
                                  R"({ "objects": [ { "name": "A", "components": [
                                       { "type": "Probe" }, { "type": "Nope" } ] } ] })");
    folder.Write("scenes/Good.json", ProbeScene(3));
    Open(folder.path());

    Scene& scene = scenes->LoadScene("scenes/Good");
    EXPECT_EQ(scene.name(), "Probes");
    EXPECT_EQ(scene.rootObjects().size(), 3u);
    EXPECT_EQ(Probe::awoken, 3);

    try {
        // The Probe on A comes before the unknown type, so a component already exists when the
        // error is thrown.
        scenes->LoadScene("scenes/Bad");
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.what(), bad.generic_string() +
                                ": object \"A\", component \"Nope\": unknown component type");
    }
    // Three are the objects of the good scene, which must survive the failed load. The Probe from
    // the bad file is gone.
    EXPECT_EQ(Probe::alive, 3);
    EXPECT_EQ(graph.objectCount(), 3);
}

TEST_F(SceneManagerTest, UnloadEndsAfterTheObjectsAreGone) {
    folder.Write("scenes/Probes.json", ProbeScene(2));
    Open(folder.path());
    Scene& scene = scenes->LoadScene("scenes/Probes");
    ASSERT_EQ(graph.objectCount(), 2);

    // The parts of a frame are called by hand here to show the order: the first Step begins the
    // unload, RemoveDestroyed takes the objects away, and only the next Step finds them gone and
    // completes.
    SceneLoadOperation& unload = scenes->UnloadSceneAsync(scene);
    bool completed = false;
    unload.onCompleted = [&](SceneLoadOperation& op) {
        completed = true;
        // Checked inside the callback because its promise is about that moment: when it runs, the
        // objects have already been removed.
        EXPECT_EQ(graph.objectCount(), 0);
        EXPECT_EQ(op.scene(), nullptr);
    };
    EXPECT_TRUE(scenes->isLoading());
    scenes->Step();  // the objects are still there until the end of the frame
    EXPECT_FALSE(unload.isDone());
    graph.RemoveDestroyed();
    EXPECT_EQ(Probe::alive, 0);
    scenes->Step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(unload.progress(), 1.0f);
    EXPECT_EQ(unload.error(), "");
    EXPECT_FALSE(scenes->isLoading());
}

TEST_F(SceneManagerTest, UnloadingASceneTwiceFails) {
    folder.Write("scenes/Probes.json", ProbeScene(1));
    Open(folder.path());
    Scene& scene = scenes->LoadScene("scenes/Probes");
    SceneLoadOperation& first = scenes->UnloadSceneAsync(scene);
    // Accepted without complaint; the failure shows only when the operation is stepped, after the
    // first one has claimed the scene.
    SceneLoadOperation& second = scenes->UnloadSceneAsync(scene);
    test_support::LogCapture log;
    RunFrame();
    // The second operation ended in the frame just run and the next frame drops it, so its error
    // has to be read here. The first needs that next frame to finish.
    EXPECT_EQ(second.error(), "cannot unload scene \"Probes\": it is not loaded");
    EXPECT_THAT(log.errors, ElementsAre(second.error()));
    RunFrame();
    EXPECT_TRUE(first.isDone());
    EXPECT_EQ(first.error(), "");
}

TEST_F(SceneManagerTest, OperationStartedInACallbackWaitsForTheNextStep) {
    folder.Write("scenes/Probes.json", ProbeScene(1));
    Open(folder.path());
    SceneLoadOperation& first = scenes->LoadSceneAsync("scenes/Probes");
    SceneLoadOperation* second = nullptr;
    first.onCompleted = [&](SceneLoadOperation&) {
        // Runs in the middle of a Step, while the manager is going through its operations.
        // Progress of 0 below shows that the new operation was not advanced in that same Step.
        second = &scenes->LoadSceneAsync("scenes/Probes");
    };
    while (!first.isDone()) {
        RunFrame();
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->progress(), 0.0f);
    RunFrame();  // drops the first; the second reads its file
    EXPECT_EQ(second->progress(), 0.1f);
}

TEST_F(SceneManagerTest, ABatchOfNoUnitsIsRefused) {
    Open(folder.path());
    // A batch of 0 would build nothing, so a load could never finish. The refused value must also
    // leave the earlier setting in place.
    EXPECT_THROW(scenes->SetUnitsPerStep(0), std::invalid_argument);
    EXPECT_EQ(scenes->unitsPerStep(), SceneManager::kDefaultUnitsPerStep);
}

}  // namespace
}  // namespace engine::test
