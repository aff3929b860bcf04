// The components' life cycle through the frame: awake, enable, start, the updates, and errors
// thrown from any of them.

#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace engine::scene_test {
namespace {

using SceneGraphFrame = SceneGraphFixture;

// The tree is built detached, so its four probes stay silent until Attach. Attach then makes two
// passes over the whole tree: Awake for every probe, even the disabled one and the one on an
// inactive object, and only after that OnEnable for those that are enabled on an active object.
TEST_F(SceneGraphFrame, AttachedTreeAwakesEverythingBeforeEnablingAnything) {
    GameObject& root = graph.CreateDetached("Root");
    root.AddComponent<Probe>();
    GameObject& child = graph.CreateDetached("Child");
    child.transform().SetParent(&root.transform());
    child.AddComponent<Probe>();
    child.AddComponent<Probe>("off").SetEnabled(false);
    GameObject& sleeper = graph.CreateDetached("Sleeper");
    sleeper.transform().SetParent(&child.transform());
    sleeper.AddComponent<Probe>();
    sleeper.SetActive(false);
    EXPECT_TRUE(TakeLog().empty()) << "detached trees get no callbacks";

    graph.Attach(root, graph.activeScene());
    // Parents come before children, and components follow the order they were added. Child/off and
    // Sleeper are awake but get no OnEnable.
    EXPECT_EQ(TakeLog(), (Lines{"Root:Awake", "Child:Awake", "Child/off:Awake", "Sleeper:Awake",
                                "Root:OnEnable", "Child:OnEnable"}));
    EXPECT_TRUE(root.attached());
    EXPECT_FALSE(sleeper.activeInHierarchy());
}

// On a live object the callbacks run inside AddComponent and do not wait for a frame. An inactive
// object still gives its new component Awake, but holds back OnEnable.
TEST_F(SceneGraphFrame, AddComponentOnALiveObjectAwakesAndEnablesAtOnce) {
    GameObject& object = graph.CreateObject("Object");
    object.AddComponent<Probe>();
    GameObject& inactive = graph.CreateObject("Inactive");
    inactive.SetActive(false);
    inactive.AddComponent<Probe>();
    EXPECT_EQ(TakeLog(), (Lines{"Object:Awake", "Object:OnEnable", "Inactive:Awake"}));
}

// Start is owed from the first enable and paid in the next frame. The order is that of creation
// and not of enabling: B is enabled last and still starts between A and C, while D stays disabled
// and gets nothing.
TEST_F(SceneGraphFrame, StartsRunInCreationOrderBeforeTheFirstUpdate) {
    ProbedObject("A");
    Probe& late = graph.CreateObject("B").AddComponent<Probe>();
    late.SetEnabled(false);
    ProbedObject("C");
    Probe& off = graph.CreateObject("D").AddComponent<Probe>();
    off.SetEnabled(false);
    late.SetEnabled(true);  // enabled after C was made, still starts in creation order
    // Drops the lines from setting up, so that the log holds the frame alone.
    TakeLog();

    Frame();
    const Lines frame = TakeLog();
    EXPECT_EQ(Only(frame, "Start"), (Lines{"A:Start", "B:Start", "C:Start"}));
    EXPECT_EQ(Only(frame, "Update"), (Lines{"A:Update", "B:Update", "C:Update"}));
    // Compares places in the log: the last Start must come before the first Update, so all starts
    // are done before any update runs.
    EXPECT_LT(std::find(frame.begin(), frame.end(), "C:Start"),
              std::find(frame.begin(), frame.end(), "A:Update"));

    Frame();
    EXPECT_TRUE(Only(TakeLog(), "Start").empty()) << "Start runs once";

    // D gets its late Start and its first Update in the same frame, and the three that already
    // started are not started again.
    off.SetEnabled(true);
    Frame();
    const Lines enabled = TakeLog();
    EXPECT_EQ(Only(enabled, "Start"), (Lines{"D:Start"}));
    EXPECT_EQ(Only(enabled, "Update"), (Lines{"A:Update", "B:Update", "C:Update", "D:Update"}));
}

// Disabling the probe before its first frame holds its Start back. The log is not taken between
// the two frames, so the single expected line also rules out one Start in each.
TEST_F(SceneGraphFrame, DisabledAgainBeforeItsStartWaitsForTheNextEnable) {
    Probe& probe = *ProbedObject("A").GetComponent<Probe>();
    probe.SetEnabled(false);
    Frame();
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Start"), (Lines{"A:Start"}));
}

// B is older than A, so its place in creation order is already behind when A's Start enables it.
TEST_F(SceneGraphFrame, ComponentEnabledDuringStartsWaitsForTheNextFrame) {
    Probe& waiting = graph.CreateObject("B").AddComponent<Probe>();
    waiting.SetEnabled(false);
    ProbedObject("A").GetComponent<Probe>()->hook = [&](Probe&, std::string_view callback) {
        if (callback == "Start") {
            waiting.SetEnabled(true);
        }
    };
    TakeLog();

    Frame();
    const Lines first = TakeLog();
    EXPECT_EQ(Only(first, "Start"), (Lines{"A:Start"}));
    // B is enabled by now, yet it gets no Update, because a component must have had its Start
    // before it is updated.
    EXPECT_EQ(Only(first, "Update"), (Lines{"A:Update"}));
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Start"), (Lines{"B:Start"}));
}

TEST_F(SceneGraphFrame, ComponentMadeDuringAnUpdateIsNotUpdatedInThatPass) {
    ProbedObject("Spawner").GetComponent<Probe>()->hook = [&](Probe& self,
                                                              std::string_view callback) {
        // The look-up keeps the hook from spawning again: in the second frame Find returns the
        // object made in the first.
        if (callback == "Update" && graph.Find("Spawned") == nullptr) {
            self.graph().CreateObject("Spawned").AddComponent<Probe>();
        }
    };
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Update"), (Lines{"Spawner:Update"}));
    Frame();
    const Lines second = TakeLog();
    // The spawned probe starts at the beginning of the next frame and is updated after Spawner,
    // which is older.
    EXPECT_EQ(Only(second, "Start"), (Lines{"Spawned:Start"}));
    EXPECT_EQ(Only(second, "Update"), (Lines{"Spawner:Update", "Spawned:Update"}));
}

TEST_F(SceneGraphFrame, UpdatesSkipDisabledAndInactiveComponents) {
    ProbedObject("A");
    GameObject& b = ProbedObject("B");
    Probe& c = *ProbedObject("C").GetComponent<Probe>();
    Frame();
    TakeLog();

    // One probe is silenced through its object and the other through its own flag. Both get
    // OnDisable at once, outside any frame, and both must then be missing from Update and
    // LateUpdate.
    b.SetActive(false);
    c.SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Lines{"B:OnDisable", "C:OnDisable"}));
    c.SetEnabled(false);  // no change, no call
    Frame();
    const Lines frame = TakeLog();
    EXPECT_EQ(Only(frame, "Update"), (Lines{"A:Update"}));
    EXPECT_EQ(Only(frame, "LateUpdate"), (Lines{"A:LateUpdate"}));
    EXPECT_FALSE(c.isActiveAndEnabled());
}

// Acting is second of five in creation order, so its hook changes components on both sides of the
// pass. Those ahead are judged when their turn comes: DisabledAhead drops out and EnabledAhead
// joins. DestroyedAhead still updates, since destruction waits for the end of the frame.
TEST_F(SceneGraphFrame, APassSeesTheChangesItsCallbacksMakeAheadOfThem) {
    Probe& before = *ProbedObject("Before").GetComponent<Probe>();
    Probe& acting = *ProbedObject("Acting").GetComponent<Probe>();
    Probe& disabledAhead = *ProbedObject("DisabledAhead").GetComponent<Probe>();
    Probe& enabledAhead = *ProbedObject("EnabledAhead").GetComponent<Probe>();
    GameObject& destroyedAhead = ProbedObject("DestroyedAhead");
    // Gives every probe its Start. Without it EnabledAhead would still owe one and could not join
    // the Update pass in which it is enabled.
    Frame();
    before.SetEnabled(false);
    enabledAhead.SetEnabled(false);
    acting.hook = [&](Probe&, std::string_view callback) {
        if (callback == "Update") {
            before.SetEnabled(true);
            disabledAhead.SetEnabled(false);
            enabledAhead.SetEnabled(true);
            graph.Destroy(destroyedAhead);
        }
    };
    TakeLog();

    Frame();
    EXPECT_EQ(Only(TakeLog(), "Update"),
              (Lines{"Acting:Update", "EnabledAhead:Update", "DestroyedAhead:Update"}))
        << "what is enabled behind the pass waits for the next one";
    // The hook must go before the next frame, as it would pass DestroyedAhead to Destroy again
    // after that object has been removed.
    acting.hook = nullptr;
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Update"),
              (Lines{"Before:Update", "Acting:Update", "EnabledAhead:Update"}));
}

TEST_F(SceneGraphFrame, PassesKeepCreationOrderAcrossEnablesAndClosedGaps) {
    // More than fit one word of the passes' sets; two in three go, which closes the gaps, and
    // every other one left is disabled and enabled again.
    constexpr int kCount = 150;
    std::vector<GameObject*> objects;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(&ProbedObject(std::to_string(i)));
    }
    Frame();
    for (int i = 0; i < kCount; ++i) {
        // Keeps the multiples of three, 50 objects of 150. The pointers to the other 100 stay in
        // the vector but must not be used after the next frame, so the later loops touch only
        // multiples of three.
        if (i % 3 != 0) {
            graph.Destroy(*objects[static_cast<std::size_t>(i)]);
        }
    }
    Frame();
    // Runs 147, 141, ... 3, which is 25 of the 50 survivors, from last to first. If enabling
    // simply appended to the pass, these would come out at the end and in reverse.
    for (int i = kCount - 3; i >= 0; i -= 6) {
        objects[static_cast<std::size_t>(i)]->SetActive(false);
        objects[static_cast<std::size_t>(i)]->SetActive(true);
    }
    TakeLog();

    Frame();
    Lines expected;
    for (int i = 0; i < kCount; i += 3) {
        // Expects 0, 3, ... 147, the plain creation order, as if nothing had been toggled.
        expected.push_back(std::to_string(i) + ":LateUpdate");
    }
    EXPECT_EQ(Only(TakeLog(), "LateUpdate"), expected);
}

TEST_F(SceneGraphFrame, FixedUpdateRunsOncePerFixedStep) {
    ProbedObject("A");
    // 0.05 / 0.02 is 2.5, so the 0.01 s left over must not cause a third step.
    Frame(0.05);  // two whole fixed steps of 0.02 s
    EXPECT_EQ(Only(TakeLog(), "FixedUpdate"), (Lines{"A:FixedUpdate", "A:FixedUpdate"}));
}

// Overrides one hook and leaves the others to the base, which then stops calling them.
struct LateOnly : Component {
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};
// Overrides nothing itself, but its LateUpdate is LateOnly's and not the base's. It must not be
// taken for a class that leaves the hook alone.
struct InheritsLate : LateOnly {};

// Several frames are needed, because a hook left to the base is dropped only after it has been
// called. The overrides must still be counted in every frame, and what is skipped for LateOnly
// must not silence the same hook on Probe.
TEST_F(SceneGraphFrame, HooksLeftToTheBaseAreSkippedAndOverridesKeepRunning) {
    LateOnly& own = graph.CreateObject("Own").AddComponent<LateOnly>();
    InheritsLate& inherited = graph.CreateObject("Inherited").AddComponent<InheritsLate>();
    ProbedObject("A");
    TakeLog();
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(own.lateUpdates, 3);
    EXPECT_EQ(inherited.lateUpdates, 3);
    const Lines log = TakeLog();
    EXPECT_EQ(Only(log, "Update"), (Lines{"A:Update", "A:Update", "A:Update"}));
    EXPECT_EQ(Only(log, "LateUpdate"), (Lines{"A:LateUpdate", "A:LateUpdate", "A:LateUpdate"}));
}

// Each round takes two objects through a whole life, from Attach to RemoveDestroyed, with one of
// the eight callbacks throwing on Bad. Good always comes after Bad, so its lines show that the
// exception did not cut the pass short.
TEST_F(SceneGraphFrame, AThrowingCallbackIsLoggedAndTheStepGoesOn) {
    const char* callbacks[] = {"Awake",  "OnEnable",   "Start",     "FixedUpdate",
                               "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    for (const char* failing : callbacks) {
        SCOPED_TRACE(failing);
        // The list outlives a round, and each round expects exactly one error.
        errors.clear();
        GameObject& bad = graph.CreateDetached("Bad");
        bad.AddComponent<Probe>().hook = [failing](Probe&, std::string_view callback) {
            if (callback == failing) {
                throw std::runtime_error("boom");
            }
        };
        GameObject& good = graph.CreateDetached("Good");
        good.AddComponent<Probe>();
        graph.Attach(bad, graph.activeScene());
        graph.Attach(good, graph.activeScene());
        // Awake and OnEnable have run inside Attach and are dropped here, which is why the check
        // below leaves those two out.
        TakeLog();

        // Exactly one fixed step, so FixedUpdate appears once for each object, like the other
        // updates.
        Frame(0.02);
        graph.Destroy(bad);
        graph.Destroy(good);
        graph.RemoveDestroyed();

        // One entry only: the failing callback is not tried again. The text names the callback,
        // the component type and the object.
        EXPECT_EQ(errors, (Lines{std::string(failing) + " of Probe on 'Bad' failed: boom"}));
        const Lines lines = TakeLog();
        for (const char* callback : callbacks) {
            if (std::string_view(callback) != "Awake" && std::string_view(callback) != "OnEnable") {
                // Bad's line is there even for the callback that throws, because the probe logs
                // before it runs its hook. A failure in Awake or OnEnable does not cost Bad its
                // later callbacks either.
                EXPECT_EQ(Only(lines, callback),
                          (Lines{"Bad:" + std::string(callback), "Good:" + std::string(callback)}));
            }
        }
    }
}

// Objects and components draw their ids from one rising sequence: an object comes first, then its
// component, then the next object. Ids of removed objects are not handed out again.
TEST_F(SceneGraphFrame, InstanceIdsAreSharedAndNeverReused) {
    GameObject& first = ProbedObject("First");
    // Both ids are copied out, since First is gone after the frame and can no longer be asked.
    const int objectId = first.instanceId();
    const int componentId = first.GetComponent<Probe>()->instanceId();
    EXPECT_NE(objectId, componentId);
    graph.Destroy(first);
    Frame();
    GameObject& second = ProbedObject("Second");
    EXPECT_GT(second.instanceId(), componentId);
    EXPECT_GT(second.GetComponent<Probe>()->instanceId(), second.instanceId());
}

}  // namespace
}  // namespace engine::scene_test
