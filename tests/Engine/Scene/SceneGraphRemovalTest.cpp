// Deferred destruction, removal at the end of the frame, and teardown.

#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::scene_test {
namespace {

using SceneGraphRemoval = SceneGraphFixture;

// Never finishes by itself, so it leaves the routines only if something stops it. Each co_await
// gives control back until the next frame.
Routine Forever() {
    while (true) {
        co_await NextFrame{};
    }
}

// Victim is created first but attached after Killer, and a pass follows the order of joining.
// Killer therefore asks for the destruction before Victim's own Update, which must still run.
TEST_F(SceneGraphRemoval, DestroyedObjectKeepsWorkingUntilTheEndOfTheFrame) {
    GameObject& victim = graph.CreateDetached("Victim");
    victim.AddComponent<Probe>();
    bool killed = false;
    ProbedObject("Killer").GetComponent<Probe>()->hook = [&](Probe& self,
                                                             std::string_view callback) {
        // The flag is needed for the second frame: Victim is gone by then, and the hook must not
        // touch it again.
        if (callback == "Update" && !killed) {
            killed = true;
            self.graph().Destroy(victim);
            self.graph().Destroy(victim);  // asking twice is harmless
        }
    };
    graph.Attach(victim, graph.activeScene());
    Frame();
    const Lines frame = TakeLog();
    EXPECT_EQ(Only(frame, "Update"), (Lines{"Killer:Update", "Victim:Update"}));
    EXPECT_EQ(Only(frame, "LateUpdate"), (Lines{"Killer:LateUpdate", "Victim:LateUpdate"}));
    // The last two lines of the whole frame, so removal comes after every LateUpdate.
    EXPECT_EQ(std::vector<std::string>(frame.end() - 2, frame.end()),
              (Lines{"Victim:OnDisable", "Victim:OnDestroy"}));
    EXPECT_EQ(graph.objectCount(), 1);
    EXPECT_EQ(graph.activeScene().rootObjects().size(), 1u);

    Frame();
    EXPECT_EQ(Only(TakeLog(), "Update"), (Lines{"Killer:Update"}));
}

// Child takes Sleeper along. Sleeper was already disabled when it was made inactive, so it gets
// OnDestroy alone.
TEST_F(SceneGraphRemoval, ChildrenGoWithTheirParentDisabledBeforeDestroyed) {
    GameObject& parent = ProbedObject("Parent");
    GameObject& child = ProbedObject("Child", &parent.transform());
    GameObject& sleeper = ProbedObject("Sleeper", &child.transform());
    sleeper.SetActive(false);
    GameObject& survivor = ProbedObject("Survivor");
    TakeLog();

    graph.Destroy(child);
    graph.Destroy(sleeper);  // asked for on its own too: still one set of callbacks
    graph.RemoveDestroyed();
    EXPECT_EQ(TakeLog(), (Lines{"Child:OnDisable", "Child:OnDestroy", "Sleeper:OnDestroy"}));
    // The parent stays and must have let go of the removed child.
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(graph.objectCount(), 2);
    EXPECT_EQ(graph.Find("Survivor"), &survivor);
}

TEST_F(SceneGraphRemoval, AComponentCanGoAloneAndTheObjectStays) {
    GameObject& object = ProbedObject("Object");
    Probe& extra = object.AddComponent<Probe>("extra");
    TakeLog();
    // A single component is destroyed with the same delay as an object: it is updated once more in
    // this frame and goes at its end.
    graph.Destroy(extra);
    Frame();
    const Lines frame = TakeLog();
    EXPECT_EQ(Only(frame, "Update"), (Lines{"Object:Update", "Object/extra:Update"}));
    EXPECT_EQ(Only(frame, "OnDestroy"), (Lines{"Object/extra:OnDestroy"}));
    EXPECT_EQ(object.components().size(), 1u);
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Update"), (Lines{"Object:Update"}));
}

// RemoveDestroyed goes on until no request is left, so one call also removes what its own
// callbacks ask for or create.
TEST_F(SceneGraphRemoval, WhatRemovalCallbacksDestroyGoesInTheSamePass) {
    GameObject& second = ProbedObject("Second");
    GameObject& first = ProbedObject("First");
    first.GetComponent<Probe>()->hook = [&](Probe& self, std::string_view callback) {
        if (callback == "OnDestroy") {
            self.graph().Destroy(second);
            // Made under the dying object while it goes: it goes too.
            self.graph().CreateObject("Orphan", &self.transform()).AddComponent<Probe>();
        }
    };
    TakeLog();
    graph.Destroy(first);
    graph.RemoveDestroyed();
    // Orphan comes to life inside First's hook, because First still counts as live during its
    // OnDestroy. Second was asked for before Orphan was made, so it goes first, and Orphan follows
    // in the same call.
    EXPECT_EQ(TakeLog(), (Lines{"First:OnDisable", "First:OnDestroy", "Orphan:Awake",
                                "Orphan:OnEnable", "Second:OnDisable", "Second:OnDestroy",
                                "Orphan:OnDisable", "Orphan:OnDestroy"}));
    EXPECT_EQ(graph.objectCount(), 0);
}

// The Start owed to Brief is dropped with it. Next shows that the pass still serves those that
// follow.
TEST_F(SceneGraphRemoval, DestroyedBeforeItsFirstFrameNeverStarts) {
    GameObject& brief = ProbedObject("Brief");
    graph.Destroy(brief);
    graph.RemoveDestroyed();
    ProbedObject("Next");
    Frame();
    EXPECT_EQ(Only(TakeLog(), "Start"), (Lines{"Next:Start"}));
}

TEST_F(SceneGraphRemoval, RoutinesOfARemovedComponentStop) {
    GameObject& object = ProbedObject("Object");
    Probe& owner = *object.GetComponent<Probe>();
    routines.Start(Forever(), &owner);
    // Owned by the graph and not by a component, so it shows that removal stops routines by owner
    // and does not clear them all.
    routines.Start(Forever(), &graph);  // someone else's
    graph.Destroy(object);
    Frame();
    EXPECT_EQ(routines.Count(), 1u);
}

TEST_F(SceneGraphRemoval, RemoveDestroyedIsRefusedInsideAStep) {
    ProbedObject("Eager").GetComponent<Probe>()->hook = [](Probe& self, std::string_view callback) {
        // The refusal is an exception. It is caught and logged like any other failure of a
        // callback, and the frame goes on.
        if (callback == "Update") {
            self.graph().RemoveDestroyed();
        }
    };
    Frame();
    // Stops the test if the list is empty, as the next line reads its first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Update of Probe on 'Eager' failed: RemoveDestroyed"),
              std::string::npos);
}

TEST_F(SceneGraphRemoval, TeardownDisablesAndDestroysEverything) {
    GameObject& root = ProbedObject("Root");
    ProbedObject("Child", &root.transform());
    Probe& off = ProbedObject("Off").AddComponent<Probe>("off");
    off.SetEnabled(false);
    graph.CreateDetached("Template").AddComponent<Probe>();
    Frame();
    TakeLog();

    // Destroys the graph. From here on neither it nor any of its objects may be used; only the
    // fixture's log remains.
    owned.reset();
    // Teardown goes root by root, and within a tree all are disabled before any is destroyed. The
    // probe that was already disabled gets only OnDestroy, and the detached Template, which never
    // woke, gets nothing.
    EXPECT_EQ(TakeLog(),
              (Lines{"Root:OnDisable", "Child:OnDisable", "Root:OnDestroy", "Child:OnDestroy",
                     "Off:OnDisable", "Off:OnDestroy", "Off/off:OnDestroy"}));
}

TEST_F(SceneGraphRemoval, WhatStaysKeepsItsOrderWhileTheListsCloseTheirGaps) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        objects.push_back(&ProbedObject(std::to_string(i)));
    }
    Frame();
    TakeLog();
    // Returns who is updated after the given objects have gone. Two frames are needed, as the
    // destroyed ones still take part in the first. Each index may be used only once, since its
    // pointer is dead afterwards.
    const auto destroy = [&](std::initializer_list<int> indexes) {
        for (const int i : indexes) {
            graph.Destroy(*objects[static_cast<std::size_t>(i)]);
        }
        Frame();
        TakeLog();
        Frame();
        return Only(TakeLog(), "Update");
    };
    // A few gaps are skipped; once gaps make up most of the lists they are closed.
    EXPECT_EQ(destroy({1, 2}),
              (Lines{"0:Update", "3:Update", "4:Update", "5:Update", "6:Update", "7:Update"}));
    EXPECT_EQ(graph.Find("1"), nullptr);
    // Look-ups must still find the right object once others before it are gone.
    EXPECT_EQ(graph.Find("3"), objects[3]);
    objects.push_back(&ProbedObject("8"));
    EXPECT_EQ(destroy({3, 4, 5}), (Lines{"0:Update", "6:Update", "7:Update", "8:Update"}));
    // Only the component goes, so 6 is missing from the updates below but is still counted: 6, 7
    // and 8 make the three objects.
    graph.Destroy(*objects[6]->GetComponent<Probe>());  // the object stays, silent
    EXPECT_EQ(destroy({0}), (Lines{"7:Update", "8:Update"}));
    EXPECT_EQ(graph.objectCount(), 3);
    EXPECT_EQ(graph.Find("8"), objects[8]);
}

}  // namespace
}  // namespace engine::scene_test
