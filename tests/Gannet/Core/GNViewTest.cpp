/*
 * Follows a view's steps through the frame: PreInit at creation, Init at its start or at an
 * earlier injection, PostInit once the updates of a frame are over. The recording views write to
 * the fixture's list through a global pointer, and a log listener gathers the error lines. Tests
 * create or inject views, run whole frames and compare the exact order, including for clones,
 * failing steps and views destroyed midway.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string>* viewJournal = nullptr;

// Writes "name:Step" for each of its steps; throws from the step named in `failIn`.
class RecordingView : public GNView {
    GN_TYPE(RecordingView, GNView)
public:
    // Set after AddComponent has returned, when PreInit has already run, so it can only make later
    // steps fail.
    std::string failIn;

protected:
    void PreInit() override { Record("PreInit"); }
    void Init() override { Record("Init"); }
    void PostInit() override { Record("PostInit"); }
    void Update() override { Record("Update"); }

private:
    void Record(const std::string& step) {
        // Written before the throw, so a step that fails still leaves its entry.
        viewJournal->push_back(gameObject().name() + ":" + step);
        if (step == failIn) {
            throw std::runtime_error(step + " broke");
        }
    }
};

class GNViewTest : public ::testing::Test {
protected:
    GNViewTest() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        viewJournal = &entries;
        engine::SetTerminalLogEnabled(false);
        // The listener captures this fixture, so the destructor has to remove it before the
        // fixture's members go.
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        runtime.registry.Register<RecordingView>("RecordingView");
        runtime.graph.CreateObject("Root").AddComponent<GNContextRoot>();
        // Read only after the root component has been added.
        container = GNContextRoot::Container();
    }
    ~GNViewTest() override {
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        viewJournal = nullptr;
    }

    RecordingView& AddView(const std::string& name) {
        return runtime.graph.CreateObject(name).AddComponent<RecordingView>();
    }
    void RunFrame() { runtime.loop.RunFrame(1.0 / 60.0); }

    std::vector<std::string> entries;
    std::vector<std::string> errors;
    engine::Runtime runtime;
    IGNContainer* container = nullptr;

private:
    int listener_ = 0;
};

TEST_F(GNViewTest, PreInitsAtCreationAndInjectsItselfAtStart) {
    AddView("View");
    EXPECT_THAT(entries, ElementsAre("View:PreInit"));

    RunFrame();
    // Init at the frame's starts; PostInit when routines resume, after the frame's updates.
    EXPECT_THAT(entries, ElementsAre("View:PreInit", "View:Init", "View:Update", "View:PostInit"));
}

TEST_F(GNViewTest, EveryViewOfAnInjectionRunsInitBeforeAnyPostInit) {
    engine::GameObject& object = runtime.graph.CreateObject("Parent");
    object.AddComponent<RecordingView>();
    runtime.graph.CreateObject("Child", &object.transform()).AddComponent<RecordingView>();
    // Drops the two PreInit entries written at creation.
    entries.clear();

    container->Inject(object, false);
    // Both Inits ran inside the Inject call, before any frame, and the child's view was reached
    // through its parent object. The PostInits wait for the frame below, which adds no second
    // Init.
    EXPECT_THAT(entries, ElementsAre("Parent:Init", "Child:Init"));

    entries.clear();
    RunFrame();
    EXPECT_THAT(entries,
                ElementsAre("Parent:Update", "Child:Update", "Parent:PostInit", "Child:PostInit"));
}

TEST_F(GNViewTest, AViewInjectedBeforeItsStartIsNotInjectedAgain) {
    RecordingView& view = AddView("View");
    container->Inject(&view);
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
    }
    // One Init and one PostInit over three frames: the start in the first frame finds the view
    // already injected, and later frames bring only updates.
    EXPECT_THAT(entries, ElementsAre("View:PreInit", "View:Init", "View:Update", "View:PostInit",
                                     "View:Update", "View:Update"));
}

// The original is injected before it is cloned, so the clone would never run Init if it took over
// that state. Its start comes ahead of all updates in the frame, which puts Copy:Init before
// View:Update.
TEST_F(GNViewTest, ACloneOfAnInjectedViewInjectsItselfAtItsOwnStart) {
    RecordingView& original = AddView("View");
    RunFrame();
    runtime.graph.Instantiate(original.gameObject()).SetName("Copy");
    entries.clear();

    RunFrame();
    EXPECT_THAT(entries, ElementsAre("Copy:Init", "View:Update", "Copy:Update", "Copy:PostInit"));
}

TEST_F(GNViewTest, AFailingStepIsLoggedAndEndsTheSequence) {
    for (const std::string step : {"Init", "PostInit"}) {
        entries.clear();
        errors.clear();
        RecordingView& view = AddView(step + "Fails");
        view.failIn = step;
        RunFrame();
        // The second frame would show a retry, as a second error line or another PostInit entry.
        RunFrame();

        EXPECT_THAT(errors, ElementsAre(HasSubstr(step + " of '" + step + "Fails' failed: " + step +
                                                  " broke")));
        const std::string postInit = step + "Fails:PostInit";
        // A failed Init keeps PostInit from running at all. A failed PostInit appears once, since
        // it is recorded before it throws.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), postInit), step == "Init" ? 0 : 1);
        runtime.graph.Destroy(view.gameObject());
    }
}

TEST_F(GNViewTest, AViewDestroyedBeforeItsPostInitNeverRunsIt) {
    RecordingView& view = AddView("View");
    container->Inject(&view);
    runtime.graph.Destroy(view.gameObject());
    // Called by hand so that the object is gone before the frame in which its pending PostInit
    // would have resumed. The empty error list shows that the pending step was dropped quietly and
    // did not fail.
    runtime.graph.RemoveDestroyed();
    RunFrame();
    EXPECT_THAT(entries, ElementsAre("View:PreInit", "View:Init"));
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace Gannet
