// Activation through the hierarchy: SetActive cascades and re-parenting.

#include "SceneGraphFixture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine::scene_test {
namespace {

// The members are references to objects that belong to the graph. They are built before the
// constructor body runs, which then silences two of the probes and empties the log, so every test
// starts with Parent and Child enabled.
class SceneGraphHierarchy : public SceneGraphFixture {
protected:
    // Parent with two children: Child (probed) and Sleeper (probed, inactive itself), and a
    // disabled probe on Parent.
    SceneGraphHierarchy() {
        parent.AddComponent<Probe>("off").SetEnabled(false);
        sleeper.SetActive(false);
        TakeLog();
    }

    // Must be declared before the other two: members are initialised in order of declaration, and
    // both take this object's transform as their parent.
    GameObject& parent = ProbedObject("Parent");
    GameObject& child = ProbedObject("Child", &parent.transform());
    GameObject& sleeper = ProbedObject("Sleeper", &parent.transform());
};

// A component is called only when its effective state flips. The disabled probe on Parent and the
// one on the inactive Sleeper are off before and after, so they stay silent in both directions.
TEST_F(SceneGraphHierarchy, SetActiveNotifiesOnlyComponentsWhoseStateChanges) {
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnDisable", "Child:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent. That is how it knows to come back when the
    // parent does.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnEnable", "Child:OnEnable"}));
    EXPECT_FALSE(sleeper.activeInHierarchy());

    // Parent is already active, so nothing flips and nothing is called.
    parent.SetActive(true);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SceneGraphHierarchy, ReactivationUnderAnInactiveParentSendsNothing) {
    parent.SetActive(false);
    TakeLog();
    // Child is inactive in the hierarchy throughout, so toggling its own flag changes no effective
    // state.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(child.activeInHierarchy());

    // This only records the wish. The callback comes when Parent is activated, and Sleeper then
    // joins after Child in sibling order.
    sleeper.SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnEnable", "Child:OnEnable", "Sleeper:OnEnable"}));
}

TEST_F(SceneGraphHierarchy, ReparentingRecomputesActivation) {
    // Child's own flag stays on, but its new parent is inactive, so it is disabled as part of the
    // move.
    child.transform().SetParent(&sleeper.transform());
    EXPECT_EQ(TakeLog(), (Lines{"Child:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());

    // As a root it depends on its own flag alone. It was awake before, so only OnEnable is sent.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(TakeLog(), (Lines{"Child:OnEnable"}));

    // Moving within active parents changes nothing.
    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SceneGraphHierarchy, ADetachedObjectMovedUnderALiveOneComesToLife) {
    GameObject& loose = graph.CreateDetached("Loose");
    loose.AddComponent<Probe>();
    // Parenting under a live object does the work of Attach: the tree takes the parent's scene and
    // gets its callbacks at once.
    loose.transform().SetParent(&child.transform());
    EXPECT_EQ(TakeLog(), (Lines{"Loose:Awake", "Loose:OnEnable"}));
    EXPECT_TRUE(loose.attached());
    EXPECT_EQ(loose.scene(), child.scene());
    EXPECT_EQ(graph.objectCount(), 4);
}

TEST_F(SceneGraphHierarchy, ALiveObjectCannotMoveUnderADetachedOne) {
    GameObject& loose = graph.CreateDetached("Loose");
    // The move is refused before anything is changed, so Child keeps its old parent.
    EXPECT_THROW(child.transform().SetParent(&loose.transform()), std::invalid_argument);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(SceneGraphHierarchy, ComponentLookupsFollowTheHierarchyAndActivation) {
    // The search starts at the object itself and not at its parent.
    EXPECT_EQ(child.GetComponentInParent<Probe>(), child.GetComponent<Probe>());
    // An inactive object is passed over, its active parent is not.
    EXPECT_EQ(sleeper.GetComponentInParent<Probe>(), parent.GetComponent<Probe>());
    // Passing true lets inactive objects count, so Sleeper finds its own probe.
    EXPECT_EQ(sleeper.GetComponentInParent<Probe>(true), sleeper.GetComponent<Probe>());

    std::vector<Probe*> found;
    parent.GetComponentsInChildren(found);
    EXPECT_EQ(found.size(), 3u);  // Parent's two and Child's; Sleeper is inactive
    found.clear();
    parent.GetComponentsInChildren(found, true);
    // Sleeper's probe is the fourth. The disabled probe on Parent was already among the three:
    // only the object's activity filters, not the component's flag.
    EXPECT_EQ(found.size(), 4u);
}

// A chain far deeper than any file may hold, built in code: every walk over the hierarchy must
// be a loop, and linking one more object must cost the same at any depth.
class DeepHierarchy : public SceneGraphFixture {
protected:
    // A recursive walk would need this many nested calls.
    static constexpr int kDepth = 100'000;

    // Only the two ends carry probes, which keeps the logs short and still shows that each walk
    // got from one end to the other.
    DeepHierarchy() {
        top.AddComponent<Probe>();
        bottom.AddComponent<Probe>();
    }

    // Top/Link/.../Bottom, detached, each one unit above its parent.
    GameObject& Chain() {
        GameObject* parent = &graph.CreateDetached("Top");
        // Runs kDepth - 1 times, which with Top makes 100,000 objects. The last round, level
        // 99,999, makes Bottom.
        for (int level = 1; level < kDepth; ++level) {
            GameObject& link = graph.CreateDetached(level + 1 < kDepth ? "Link" : "Bottom");
            // Links from the top down, so each object joins beneath the whole chain built so far.
            // Walking up to the root every time would add up to some five billion steps.
            link.transform().SetParent(&parent->transform());
            // Set after SetParent, which by default keeps the world pose and so rewrites the local
            // position.
            link.transform().SetLocalPosition({0, 1, 0});
            parent = &link;
        }
        return *parent;
    }

    // Must stay above top: its initialiser builds the chain, and top is then found by going up
    // from it.
    GameObject& bottom = Chain();
    GameObject& top = bottom.transform().root().gameObject();
};

TEST_F(DeepHierarchy, AHundredThousandLevelsJoinMoveToggleCopyAndGo) {
    graph.Attach(top, graph.activeScene());
    EXPECT_EQ(TakeLog(), (Lines{"Top:Awake", "Bottom:Awake", "Top:OnEnable", "Bottom:OnEnable"}));
    EXPECT_EQ(graph.objectCount(), kDepth);
    EXPECT_EQ(bottom.scene(), &graph.activeScene());
    std::vector<Probe*> probes;
    top.GetComponentsInChildren(probes);
    EXPECT_EQ(probes.size(), 2u);

    top.transform().SetLocalPosition({5, 0, 0});
    // Top gives x = 5 and the 99,999 links one unit each. Whole numbers of this size are exact in
    // a float, so the comparison can be exact too.
    EXPECT_EQ(bottom.transform().position(), glm::vec3(5, kDepth - 1, 0));

    top.SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"Top:OnDisable", "Bottom:OnDisable"}));
    EXPECT_FALSE(bottom.activeInHierarchy());
    top.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"Top:OnEnable", "Bottom:OnEnable"}));
    // Bottom is a descendant, so this would close a ring. The check has to hold over the full
    // depth.
    EXPECT_THROW(top.transform().SetParent(&bottom.transform()), std::invalid_argument);

    // A detached copy is made and freed at once. It gets no Awake, and the count below does not
    // include it.
    graph.DestroyDetached(graph.CloneDetached(top));
    GameObject& copy = graph.Instantiate(top);
    EXPECT_EQ(graph.objectCount(), 2 * kDepth);
    // Only the root of the copy is renamed; the objects under it keep their names.
    EXPECT_EQ(Only(TakeLog(), "Awake"), (Lines{"Top (Clone):Awake", "Bottom:Awake"}));

    graph.Destroy(top);
    graph.Destroy(copy);
    graph.RemoveDestroyed();
    EXPECT_EQ(Only(TakeLog(), "OnDestroy").size(), 4u);
    EXPECT_EQ(graph.objectCount(), 0);
}

}  // namespace
}  // namespace engine::scene_test
