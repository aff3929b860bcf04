/*
 * Checks the order of one frame by letting hooks, component callbacks and a routine each append a
 * word to one journal. The hooks write to the fixture's entries directly; the component and the
 * routine reach the same list through a global pointer, which the fixture sets before anything can
 * record. A test clears the journal after its setup, runs a frame of a chosen length and compares
 * the whole list.
 */
#include "Engine/App/FrameLoop.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Routine.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Points at the entries of the running fixture and is null between tests. The writers do not check
// it, so they may run only while a fixture is alive.
std::vector<std::string>* loopJournal = nullptr;

struct Recorder : Component {
    void Start() override { loopJournal->push_back("start"); }
    void FixedUpdate() override { loopJournal->push_back("fixed"); }
    void Update() override { loopJournal->push_back("update"); }
    void LateUpdate() override { loopJournal->push_back("late"); }
    void OnDestroy() override { loopJournal->push_back("destroy"); }
};

// The loop never ends: each resume writes one word and then waits for the next frame.
Routine RecordEachFrame() {
    for (;;) {
        loopJournal->push_back("routine");
        co_await NextFrame{};
    }
}

class FrameLoopFixture : public ::testing::Test, protected test_support::LogCapture {
protected:
    FrameLoopFixture() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        loopJournal = &entries;
        runtime.registry.Register<Recorder>("Recorder");
        for (auto stage :
             {FrameStage::Input, FrameStage::BeforeFixedUpdate, FrameStage::AfterFixedUpdate,
              FrameStage::AfterUpdate, FrameStage::AfterLateUpdate}) {
            // The number is the value of the stage, so hook1 and hook2 are the hooks around a
            // fixed step and hook4 is the last one of the frame.
            runtime.loop.AddHook(stage, "hook", [this, stage] {
                entries.push_back("hook" + std::to_string(static_cast<int>(stage)));
            });
        }
    }
    ~FrameLoopFixture() override { loopJournal = nullptr; }

    std::vector<std::string> entries;
    Runtime runtime;
};

TEST_F(FrameLoopFixture, RunsTheStepsInFrameOrder) {
    GameObject& object = runtime.graph.CreateObject("Recorder");
    object.AddComponent<Recorder>();
    runtime.routines.Start(RecordEachFrame());
    entries.clear();

    // 0.05 s holds two fixed steps of 0.02 s.
    runtime.loop.RunFrame(0.05);
    // The group hook1, fixed, hook2 repeats for each fixed step, while update and late come once.
    // A new component gets its start before the first fixed step.
    EXPECT_EQ(entries, (std::vector<std::string>{"hook0", "start", "hook1", "fixed", "hook2",
                                                 "hook1", "fixed", "hook2", "update", "hook3",
                                                 "routine", "late", "hook4"}));

    entries.clear();
    runtime.graph.Destroy(object);
    runtime.loop.RunFrame(0.005);  // with the 0.01 s left over: no fixed step yet
    // 0.01 + 0.005 = 0.015 s is less than 0.02 s, so hook1 and hook2 are absent. Destroy only
    // marks the object: it still gets update and late in this frame, and its destroy comes after
    // the last hook.
    EXPECT_EQ(entries, (std::vector<std::string>{"hook0", "update", "hook3", "routine", "late",
                                                 "hook4", "destroy"}));
    EXPECT_EQ(runtime.graph.objectCount(), 0);
}

TEST_F(FrameLoopFixture, AFailingHookIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    const int listener = AddLogListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    runtime.loop.AddHook(FrameStage::AfterUpdate, "Broken", [] { throw std::runtime_error("no"); });
    runtime.loop.RunFrame(0.01);
    // The listener holds a reference to the local errors, so it must go before the test returns.
    RemoveLogListener(listener);

    EXPECT_EQ(errors, (std::vector<std::string>{"Broken: no"}));
    // The frame is too short for a fixed step. That hook4 follows hook3 shows that later stages
    // still run after the throw.
    EXPECT_EQ(entries, (std::vector<std::string>{"hook0", "hook3", "hook4"}));
}

}  // namespace
}  // namespace engine
