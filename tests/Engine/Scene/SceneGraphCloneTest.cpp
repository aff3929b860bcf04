// Copies of trees and the re-pointing of their references.

#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::scene_test {
namespace {

// Holds one reference of every kind.
struct Linker : Component {
    Transform* transform = nullptr;
    Probe* probe = nullptr;
    // A list, so that references are followed element by element too.
    std::vector<GameObject*> objects;
    static void DescribeFields(FieldList<Linker>& fields) {
        fields.Field("transform", &Linker::transform)
            .Field("probe", &Linker::probe)
            .Field("objects", &Linker::objects);
    }
};

// Never registered, so the graph has no description by which to clone it.
struct Unregistered : Component {};

class SceneGraphClone : public SceneGraphFixture {
protected:
    // Original: Root (Probe, Linker) with children Arm (Probe, inactive, layer 3) and Leg;
    // Outside is a separate live object.
    SceneGraphClone() {
        registry.Register<Linker>("Linker");
        root.AddComponent<Probe>();
        arm.AddComponent<Probe>();
        linker.transform = &arm.transform();
        linker.probe = arm.GetComponent<Probe>();
        // The three cases of a reference: into the tree, out of it, and null.
        linker.objects = {&leg, &outside, nullptr};
        // The order of these two calls makes Arm child 0 and Leg child 1, which the tests rely on.
        arm.transform().SetParent(&root.transform());
        leg.transform().SetParent(&root.transform());
        arm.transform().SetLocalPosition({1, 2, 3});
        arm.transform().SetLocalEulerAngles({0, 90, 0});
        arm.transform().SetLocalScale({2, 2, 2});
        arm.SetLayer(3);
        arm.SetActive(false);
        arm.GetComponent<Probe>()->target = &outside;
        root.GetComponent<Probe>()->target = &leg;
        root.GetComponent<Probe>()->SetEnabled(false);
        // Drops anything logged during set-up, so each test sees only its own callbacks.
        TakeLog();
    }

    GameObject& root = graph.CreateDetached("Root");
    // Initialised from `root`, so it has to be declared after it.
    Linker& linker = root.AddComponent<Linker>();
    GameObject& arm = graph.CreateDetached("Arm");
    GameObject& leg = graph.CreateDetached("Leg");
    GameObject& outside = graph.CreateObject("Outside");
};

TEST_F(SceneGraphClone, CopiesTheTreeAndRepointsReferencesIntoIt) {
    GameObject& copy = graph.CloneDetached(root);
    EXPECT_TRUE(TakeLog().empty()) << "a detached copy gets no callbacks";
    EXPECT_FALSE(copy.attached());
    // Only the root's name gets the suffix; the children keep theirs.
    EXPECT_EQ(copy.name(), "Root (Clone)");
    ASSERT_EQ(copy.transform().childCount(), 2);
    GameObject& armCopy = copy.transform().GetChild(0)->gameObject();
    GameObject& legCopy = copy.transform().GetChild(1)->gameObject();
    EXPECT_EQ(armCopy.name(), "Arm");
    EXPECT_EQ(legCopy.name(), "Leg");
    EXPECT_NE(&armCopy, &arm);

    EXPECT_EQ(armCopy.layer(), 3);
    EXPECT_FALSE(armCopy.activeSelf());
    // Exact equality is right here, because the local values are copied and not worked out again
    // from world space.
    EXPECT_EQ(armCopy.transform().localPosition(), arm.transform().localPosition());
    EXPECT_EQ(armCopy.transform().localRotation(), arm.transform().localRotation());
    EXPECT_EQ(armCopy.transform().localScale(), arm.transform().localScale());
    EXPECT_FALSE(copy.GetComponent<Probe>()->enabled());

    const Linker& linkerCopy = *copy.GetComponent<Linker>();
    EXPECT_EQ(linkerCopy.transform, &armCopy.transform());
    EXPECT_EQ(linkerCopy.probe, armCopy.GetComponent<Probe>());
    // Leg becomes its copy, Outside stays the same object, and null stays null in its place.
    EXPECT_EQ(linkerCopy.objects, (std::vector<GameObject*>{&legCopy, &outside, nullptr}));
    EXPECT_EQ(copy.GetComponent<Probe>()->target, &legCopy);
    EXPECT_EQ(armCopy.GetComponent<Probe>()->target, &outside) << "outside the tree: kept";
    // The original is untouched.
    EXPECT_EQ(linker.transform, &arm.transform());
}

TEST_F(SceneGraphClone, InstantiateBringsTheCopyToLife) {
    // The fixture leaves Arm inactive; it is switched on so that its copy gets OnEnable as well as
    // Awake.
    arm.SetActive(true);
    GameObject& copy = graph.Instantiate(root, &outside.transform());
    EXPECT_TRUE(copy.attached());
    EXPECT_EQ(copy.transform().parent(), &outside.transform());
    // The root's probe is disabled: awoken, not enabled.
    EXPECT_EQ(TakeLog(), (Lines{"Root (Clone):Awake", "Arm:Awake", "Arm:OnEnable"}));
    // Outside plus the copies of Root, Arm and Leg make four; detached objects are not counted.
    EXPECT_EQ(graph.objectCount(), 4) << "Outside and the copy; the original is detached";

    // Outside now has the first copy as its child. With no parent given, the new object becomes a
    // root of the active scene.
    GameObject& rootCopy = graph.Instantiate(outside);
    EXPECT_EQ(rootCopy.scene(), &graph.activeScene());
    EXPECT_EQ(rootCopy.transform().childCount(), 1) << "the first copy came along";
}

TEST_F(SceneGraphClone, AnUnregisteredComponentTypeIsRefused) {
    leg.AddComponent<Unregistered>();
    // Ids rise by one with each object made, so this is the id the next object gets, provided the
    // failed clone makes none.
    const int nextId = graph.CreateDetached("Probe id").instanceId() + 1;
    try {
        // The unregistered component sits on the last child, so the whole tree has to be checked
        // before the first copy is made.
        graph.CloneDetached(root);
        FAIL() << "cloned a tree with an unregistered component";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "cannot clone 'Leg': its component type Unregistered is not registered");
    }
    EXPECT_EQ(graph.CreateDetached("After").instanceId(), nextId) << "nothing was made";
    // Instantiating the tree is refused in the same way.
    EXPECT_THROW(graph.Instantiate(root), std::logic_error);
}

}  // namespace
}  // namespace engine::scene_test
