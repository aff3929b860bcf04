/*
 * Drives the scenes service through a real runtime and checks what each request returns, which
 * notifications and callbacks follow and in what order, and what the scene graph holds afterwards.
 * The fixture subscribes to the service's four notifications and appends a line to a shared
 * journal for each, and the callbacks handed to requests write to the same journal, so one list
 * shows their relative order. Requests answer at once, but the work completes only as frames are
 * run, so tests check once right after the request and again after settling. Tests that prepare a
 * scene first clear the journal before the request they examine.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Scenes/GNScenesService.h"
#include "ScenesTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Gannet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class GNScenesServiceTest : public ScenesTestWorld {
protected:
    // The service pointer is null until OpenWithService has resolved it, so the handlers can only
    // be added afterwards. They capture the fixture, whose journal they write to.
    GNScenesServiceTest() {
        OpenWithService();
        const auto note = [this](const char* what) {
            // Keeps only the pointer to the text, which is enough because the callers below pass
            // string literals.
            return [this, what](const GNScene& scene) {
                journal.push_back(std::string(what) + " " + scene.Name());
            };
        };
        service->OnSceneLoad().Add(note("load"));
        service->OnSceneLoaded().Add(note("loaded"));
        service->OnSceneUnload().Add(note("unload"));
        service->OnSceneUnloaded().Add(note("unloaded"));
    }

    IGNScenesService::LoadCallback NoteLoad() {
        // A failed load hands over a null scene, which is journaled as "null" instead of being
        // dereferenced.
        return [this](engine::Scene* scene) {
            journal.push_back("load callback " + (scene ? scene->name() : std::string("null")));
        };
    }
    IGNScenesService::UnloadCallback NoteUnload() {
        return [this] { journal.push_back("unload callback"); };
    }

    std::vector<std::string> journal;
};

TEST_F(GNScenesServiceTest, TakesTheDatabasesScenesByGroupWithTheirBareNames) {
    const std::vector<GNScene>& levels = service->GetGNScenes(GNScenesGroup("levels-id", ""));
    ASSERT_EQ(levels.size(), 4u);
    // The container is named "Level 1" and level1 "Levels/Level 1", yet they compare equal: the
    // name takes no part in equality, so the next line checks it separately.
    EXPECT_EQ(levels[0], level1);
    EXPECT_EQ(levels[0].Name(), "Level 1");
    EXPECT_EQ(levels[3], missing);
    EXPECT_THAT(service->GetGNScenes(GNScenesGroup("nowhere-id", "Nowhere")), IsEmpty());
}

TEST_F(GNScenesServiceTest, LoadsOverFramesWithItsNotificationsInOrder) {
    ASSERT_TRUE(service->LoadScene(level1, true, NoteLoad()));
    // The load notification is sent inside LoadScene, before any frame has run; the callback and
    // "loaded" must not be there yet.
    EXPECT_THAT(journal, ElementsAre("load Level 1"));
    EXPECT_TRUE(service->IsLoading(level1));
    EXPECT_TRUE(service->IsLoading());
    EXPECT_FALSE(service->IsLoaded(level1));
    EXPECT_EQ(service->GetScene(level1), nullptr);

    // More than one frame shows that the load is spread out and not finished in the first step.
    EXPECT_GT(RunUntilSettled(), 1);
    // The callback line carries the engine scene's name from the file, "Level1", while the
    // notifications carry the identifier's name from the database, "Level 1".
    EXPECT_THAT(journal, ElementsAre("load Level 1", "load callback Level1", "loaded Level 1"));
    EXPECT_TRUE(service->IsLoaded(level1));
    engine::Scene* scene = service->GetScene(level1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Level1");
    EXPECT_EQ(&runtime->graph.activeScene(), scene);
    GNScene active;
    EXPECT_TRUE(service->GetActiveScene(active));
    EXPECT_EQ(active, level1);
    EXPECT_NE(runtime->graph.Find("Sand"), nullptr);
}

TEST_F(GNScenesServiceTest, ALoadThatIsNotMadeActiveLeavesTheActiveSceneAlone) {
    // Taken before the load, so that the comparison below is by address with the very scene that
    // was active.
    engine::Scene& before = runtime->graph.activeScene();
    Preload(level2, false);
    EXPECT_EQ(&runtime->graph.activeScene(), &before);
    GNScene active;
    // The active scene is one the service did not load, so it has no identifier to give and
    // answers false.
    EXPECT_FALSE(service->GetActiveScene(active));
    // The name reads "None" although IsNone() is false, so a caller has to go by the return value
    // and not by the identifier.
    EXPECT_EQ(active.Name(), "None");
    EXPECT_FALSE(active.IsNone()) << "a fresh identifier, not the none one";
}

TEST_F(GNScenesServiceTest, UnloadsWithItsNotificationsInOrderAndForgetsTheScene) {
    Preload(level1, true);
    // Drops the three lines the preload journaled, leaving only what the unload causes.
    journal.clear();

    ASSERT_TRUE(service->UnloadScene(level1, NoteUnload()));
    EXPECT_THAT(journal, ElementsAre("unload Level 1"));
    // IsLoading covers unloading too, which is why RunUntilSettled can wait for either.
    EXPECT_TRUE(service->IsLoading(level1));
    RunUntilSettled();
    EXPECT_THAT(journal, ElementsAre("unload Level 1", "unload callback", "unloaded Level 1"));
    EXPECT_FALSE(service->IsLoaded(level1));
    EXPECT_EQ(service->GetScene(level1), nullptr);
    EXPECT_EQ(runtime->graph.Find("Sand"), nullptr);
    GNScene active;
    EXPECT_FALSE(service->GetActiveScene(active));

    // Available again.
    EXPECT_TRUE(service->LoadScene(level1, false, {}));
}

TEST_F(GNScenesServiceTest, ReloadsThroughAnUnloadAndALoadKeepingTheSceneActiveExactlyWhenItWas) {
    // Each pass ends by unloading level1, so the second one can preload it again; a scene still
    // loaded would be refused.
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "not active");
        Preload(level1, active);
        // A different handle afterwards shows that the scene was really built anew and not merely
        // kept.
        const int handleBefore = service->GetScene(level1)->handle();
        const engine::Scene* activeBefore = &runtime->graph.activeScene();
        journal.clear();

        ASSERT_TRUE(service->ReloadScene(level1, NoteUnload(), NoteLoad()));
        int frames = 0;
        // Stepped by hand instead of with RunUntilSettled so that every frame is checked,
        // including any between the unload and the load: the scene must count as loading
        // throughout. The limit of 60 keeps a reload that never ends from hanging the test.
        while (service->IsLoading() && frames < 60) {
            EXPECT_TRUE(service->IsLoading(level1));
            RunFrame();
            ++frames;
        }
        EXPECT_THAT(journal, ElementsAre("unload Level 1", "unload callback", "unloaded Level 1",
                                         "load Level 1", "load callback Level1", "loaded Level 1"));
        ASSERT_NE(service->GetScene(level1), nullptr);
        EXPECT_NE(service->GetScene(level1)->handle(), handleBefore);
        GNScene now;
        EXPECT_EQ(service->GetActiveScene(now), active);
        // Compared only in this case: when level1 was the active scene, activeBefore points to the
        // instance the reload has destroyed.
        if (!active) {
            EXPECT_EQ(&runtime->graph.activeScene(), activeBefore);
        }
        ASSERT_TRUE(service->UnloadScene(level1, {}));
        RunUntilSettled();
    }
}

TEST_F(GNScenesServiceTest, RequestsItDoesNotTakeDoNothingAndReturnFalse) {
    // One refused request: `before` sets up the state, `request` must return false, and `heard` is
    // the exact journal afterwards. The requests pass journaling callbacks, so a callback wrongly
    // kept from a refused request would show up there.
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<bool()> request;
        // Only what `before` started may still be heard of.
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"load of an unknown scene",
         [] {},
         [&] { return service->LoadScene(unknown, true, NoteLoad()); },
         {}},
        {"second load of a loaded scene",
         [&] { Preload(level1, true); },
         [&] { return service->LoadScene(level1, true, NoteLoad()); },
         {}},
        {"load of a scene that is loading",
         [&] { service->LoadScene(level2, false, {}); },
         [&] { return service->LoadScene(level2, false, NoteLoad()); },
         {"loaded Level 2"}},
        {"unload of a scene that is not loaded",
         [] {},
         [&] { return service->UnloadScene(level2, NoteUnload()); },
         {}},
        {"unload of a scene that is unloading",
         [&] {
             // No frame is run after the unload request, so the unload is still under way when the
             // second one arrives.
             Preload(level2, false);
             service->UnloadScene(level2, {});
         },
         [&] { return service->UnloadScene(level2, NoteUnload()); },
         {"unloaded Level 2"}},
        {"reload of a scene that is not loaded",
         [] {},
         [&] { return service->ReloadScene(level2, NoteUnload(), NoteLoad()); },
         {}},
        {"reload of a scene that is loading",
         [&] { service->LoadScene(level2, false, {}); },
         [&] { return service->ReloadScene(level2, NoteUnload(), NoteLoad()); },
         {"loaded Level 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Cleared between the setup and the request. For a scene that is loading, the setup
        // journals "load Level 2", which is dropped here, and "loaded Level 2" arrives while
        // settling, so that is the one line expected.
        journal.clear();
        EXPECT_FALSE(c.request());
        RunUntilSettled();
        EXPECT_EQ(journal, c.heard);
        EXPECT_FALSE(service->IsLoaded(unknown));
        // Puts both levels back to unloaded for the next case. The result is ignored because an
        // unload of a level that is not loaded just returns false.
        for (const GNScene* scene : {&level1, &level2}) {
            service->UnloadScene(*scene, {});
        }
        RunUntilSettled();
    }
    // A refusal is reported by the return value alone; nothing is logged for it.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GNScenesServiceTest, AFileThatCannotBeLoadedCallsBackWithNullAndLeavesTheSceneAvailable) {
    // Two ways to fail: the file of `broken` is cut off in the middle of its JSON, and `missing`
    // names a path at which no file was written.
    for (const auto& [scene, name] :
         {std::pair{&broken, "Broken"}, std::pair{&missing, "Missing"}}) {
        SCOPED_TRACE(name);
        journal.clear();
        errors.clear();
        ASSERT_TRUE(service->LoadScene(*scene, true, NoteLoad()));
        RunUntilSettled();
        // The request is accepted and announced as usual; the failure shows in the null callback
        // and in the absence of a "loaded" line.
        EXPECT_THAT(journal, ElementsAre(std::string("load ") + name, "load callback null"));
        EXPECT_FALSE(service->IsLoaded(*scene));
        EXPECT_EQ(errors.size(), 1u) << "the engine says why";
        // This retry fails as well and logs again, which is why the errors are cleared at the top
        // of each pass.
        EXPECT_TRUE(service->LoadScene(*scene, false, {})) << "it can be asked for again";
        RunUntilSettled();
    }
}

TEST_F(GNScenesServiceTest, AThrowingHandlerIsLoggedAndTheLoadGoesOn) {
    // Added after the fixture's own handler. Both this handler and the callback below throw, and
    // the load still has to reach "loaded".
    service->OnSceneLoad().Add([](const GNScene&) { throw std::runtime_error("no sand"); });
    service->LoadScene(level1, false, [](engine::Scene*) { throw std::runtime_error("no sea"); });
    RunUntilSettled();
    EXPECT_TRUE(service->IsLoaded(level1));
    EXPECT_THAT(journal, ElementsAre("load Level 1", "loaded Level 1"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("OnSceneLoad of scene 'Level 1' failed: no sand"));
    EXPECT_THAT(errors[1], HasSubstr("the load callback of scene 'Level 1' failed: no sea"));
}

TEST_F(GNScenesServiceTest, ASceneUnloadedByOtherMeansIsNotTouchedAgain) {
    Preload(level1, true);
    // Goes straight to the scene graph, so the service is not told through its own interface and
    // must notice by itself that its scene is gone.
    runtime->graph.UnloadScene(*service->GetScene(level1));
    RunFrame();
    EXPECT_EQ(service->GetScene(level1), nullptr);
    EXPECT_FALSE(service->UnloadScene(level1, NoteUnload()));
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace Gannet::test
