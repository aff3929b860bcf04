// Activation through the hierarchy: SetActive cascades and re-parenting.

#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::scene_test {
namespace {

class SceneGraphHierarchy : public SceneGraphFixture {
protected:
    // Parent with two children: Child (probed) and Sleeper (probed, inactive itself), and a
    // disabled probe on Parent.
    SceneGraphHierarchy() {
        parent.AddComponent<Probe>("off").SetEnabled(false);
        sleeper.SetActive(false);
        TakeLog();
    }

    GameObject& parent = ProbedObject("Parent");
    GameObject& child = ProbedObject("Child", &parent.transform());
    GameObject& sleeper = ProbedObject("Sleeper", &parent.transform());
};

TEST_F(SceneGraphHierarchy, SetActiveNotifiesOnlyComponentsWhoseStateChanges) {
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnDisable", "Child:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnEnable", "Child:OnEnable"}));
    EXPECT_FALSE(sleeper.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SceneGraphHierarchy, ReactivationUnderAnInactiveParentSendsNothing) {
    parent.SetActive(false);
    TakeLog();
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(child.activeInHierarchy());

    sleeper.SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Lines{"Parent:OnEnable", "Child:OnEnable", "Sleeper:OnEnable"}));
}

TEST_F(SceneGraphHierarchy, ReparentingRecomputesActivation) {
    child.transform().SetParent(&sleeper.transform());
    EXPECT_EQ(TakeLog(), (Lines{"Child:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());

    child.transform().SetParent(nullptr);
    EXPECT_EQ(TakeLog(), (Lines{"Child:OnEnable"}));

    // Moving within active parents changes nothing.
    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SceneGraphHierarchy, ADetachedObjectMovedUnderALiveOneComesToLife) {
    GameObject& loose = graph.CreateDetached("Loose");
    loose.AddComponent<Probe>();
    loose.transform().SetParent(&child.transform());
    EXPECT_EQ(TakeLog(), (Lines{"Loose:Awake", "Loose:OnEnable"}));
    EXPECT_TRUE(loose.attached());
    EXPECT_EQ(loose.scene(), child.scene());
    EXPECT_EQ(graph.objectCount(), 4);
}

TEST_F(SceneGraphHierarchy, ALiveObjectCannotMoveUnderADetachedOne) {
    GameObject& loose = graph.CreateDetached("Loose");
    EXPECT_THROW(child.transform().SetParent(&loose.transform()), std::invalid_argument);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(SceneGraphHierarchy, ComponentLookupsFollowTheHierarchyAndActivation) {
    EXPECT_EQ(child.GetComponentInParent<Probe>(), child.GetComponent<Probe>());
    // An inactive object is passed over, its active parent is not.
    EXPECT_EQ(sleeper.GetComponentInParent<Probe>(), parent.GetComponent<Probe>());
    EXPECT_EQ(sleeper.GetComponentInParent<Probe>(true), sleeper.GetComponent<Probe>());

    std::vector<Probe*> found;
    parent.GetComponentsInChildren(found);
    EXPECT_EQ(found.size(), 3u);  // Parent's two and Child's; Sleeper is inactive
    found.clear();
    parent.GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 4u);
}

}  // namespace
}  // namespace engine::scene_test
