// Scenes, object creation, attachment and look-ups.

#include "Engine/Scene/SceneGraph.h"
#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::scene_test {
namespace {

using SceneGraphScenes = SceneGraphFixture;

TEST_F(SceneGraphScenes, ObjectsGoToTheActiveScene) {
    // A new graph already has a loaded, active scene, so objects can be created without making one
    // first.
    EXPECT_EQ(graph.activeScene().name(), "Untitled");
    // Creating a scene does not make it the active one; that takes the call to SetActiveScene
    // below.
    Scene& level = graph.CreateScene("Level", "assets/scenes/Level.json");
    EXPECT_NE(level.handle(), graph.activeScene().handle());
    graph.SetActiveScene(level);
    GameObject& object = graph.CreateObject("Object");
    EXPECT_EQ(object.scene(), &level);
    EXPECT_EQ(level.rootObjects(), (std::vector<GameObject*>{&object}));

    EXPECT_EQ(graph.FindScene("Level"), &level);
    // The same look-up takes either the scene's name or its path.
    EXPECT_EQ(graph.FindScene("assets/scenes/Level.json"), &level);
    EXPECT_EQ(graph.FindScene("Missing"), nullptr);
    EXPECT_THROW(graph.CreateScene(""), std::invalid_argument);
}

TEST_F(SceneGraphScenes, UnloadingDestroysTheRootsAndDropsTheSceneAtTheEndOfTheFrame) {
    Scene& level = graph.CreateScene("Level");
    graph.SetActiveScene(level);
    GameObject& root = ProbedObject("Root");
    ProbedObject("Child", &root.transform());
    TakeLog();

    // Part of the work is immediate: the scene stops being loaded, can no longer be found and
    // hands the active role to the one that is left. Its objects are only marked.
    graph.UnloadScene(level);
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(graph.activeScene().name(), "Untitled");
    EXPECT_EQ(graph.FindScene("Level"), nullptr);
    EXPECT_TRUE(root.destroyRequested());
    // Root and Child are both still there, though only the root was asked to go; the child follows
    // it.
    EXPECT_EQ(graph.objectCount(), 2);

    graph.RemoveDestroyed();
    EXPECT_EQ(TakeLog(),
              (Lines{"Root:OnDisable", "Child:OnDisable", "Root:OnDestroy", "Child:OnDestroy"}));
    EXPECT_EQ(graph.objectCount(), 0);
    // The scene itself is dropped together with its objects, so level must not be used after the
    // removal.
    EXPECT_EQ(graph.scenes().size(), 1u);
}

TEST_F(SceneGraphScenes, TheLastLoadedSceneCannotBeUnloaded) {
    // There must be a loaded scene left to be the active one.
    EXPECT_THROW(graph.UnloadScene(graph.activeScene()), std::logic_error);
    Scene& level = graph.CreateScene("Level");
    graph.UnloadScene(level);
    // No frame has run since the unloading, so level still exists and can be passed in. It is
    // refused because it is no longer loaded.
    EXPECT_THROW(graph.SetActiveScene(level), std::invalid_argument);
    EXPECT_THROW(graph.Attach(graph.CreateDetached("Late"), level), std::invalid_argument);
}

// Three objects share the name. The detached one is not in the world and the hidden one is
// inactive, so the search passes both over, although they were made earlier.
TEST_F(SceneGraphScenes, FindReturnsTheFirstLiveActiveObjectByName) {
    graph.CreateDetached("Target");
    GameObject& hidden = graph.CreateObject("Target");
    hidden.SetActive(false);
    GameObject& shown = graph.CreateObject("Target");
    EXPECT_EQ(graph.Find("Target"), &shown);
    EXPECT_EQ(graph.Find("Nobody"), nullptr);
    // Counts the hidden object and the shown one: being inactive does not take an object out of
    // the count.
    EXPECT_EQ(graph.objectCount(), 2) << "detached objects are not counted";
}

TEST_F(SceneGraphScenes, BadRequestsAreRefusedWithAClearError) {
    GameObject& detached = graph.CreateDetached("Detached");
    GameObject& live = graph.CreateObject("Live");
    // A live object cannot be created under a detached parent.
    EXPECT_THROW(graph.CreateObject("Child", &detached.transform()), std::invalid_argument);
    EXPECT_THROW(graph.Attach(live, graph.activeScene()), std::invalid_argument);
    // The two ways to destroy do not stand in for each other: Destroy takes live objects,
    // DestroyDetached those that were never attached.
    EXPECT_THROW(graph.Destroy(detached), std::invalid_argument);
    EXPECT_THROW(graph.DestroyDetached(live), std::invalid_argument);
    // Layers run from 0 to 31, so 32 is the first value too high and 31, set below, the last that
    // fits.
    EXPECT_THROW(live.SetLayer(32), std::out_of_range);
    live.SetLayer(31);
    EXPECT_EQ(live.layer(), 31);

    // A second graph on the same services. Sharing those does not make its objects or scenes
    // welcome in the first one.
    SceneGraph other(SceneServices{registry, time, random, routines});
    GameObject& stranger = other.CreateObject("Stranger");
    EXPECT_THROW(live.transform().SetParent(&stranger.transform()), std::invalid_argument);
    EXPECT_THROW(graph.Destroy(stranger), std::invalid_argument);
    EXPECT_THROW(graph.SetActiveScene(other.activeScene()), std::invalid_argument);
}

TEST_F(SceneGraphScenes, AttachUnderAParentJoinsItsScene) {
    Scene& level = graph.CreateScene("Level");
    GameObject& holder = graph.CreateDetached("Holder");
    graph.Attach(holder, level);
    GameObject& tree = graph.CreateDetached("Tree");
    GameObject& leaf = graph.CreateDetached("Leaf");
    leaf.transform().SetParent(&tree.transform());
    tree.transform().SetLocalPosition({1, 0, 0});
    holder.transform().SetLocalPosition({0, 2, 0});

    // This overload takes a parent instead of a scene, and the whole tree goes to the scene of
    // that parent.
    graph.Attach(tree, holder.transform());
    EXPECT_EQ(leaf.scene(), &level);
    EXPECT_TRUE(leaf.attached());
    // Attach keeps the local values. Keeping the world pose, as SetParent does by default, would
    // have made this (1, -2, 0).
    EXPECT_EQ(tree.transform().localPosition(), glm::vec3(1, 0, 0));
    // The tree's (1, 0, 0) plus the holder's (0, 2, 0); the leaf adds nothing of its own.
    EXPECT_EQ(leaf.transform().position(), glm::vec3(1, 2, 0));
}

TEST_F(SceneGraphScenes, AttachingSeveralRootsAwakesNoneBeforeAllAreInTheWorld) {
    Scene& level = graph.CreateScene("Level");
    GameObject& first = graph.CreateDetached("First");
    GameObject& second = graph.CreateDetached("Second");
    bool secondWasAttached = false;
    first.AddComponent<Probe>().hook = [&](Probe&, std::string_view callback) {
        // Reads Second's state from within First's Awake, which is true only if every root was
        // linked before the first callback.
        if (callback == "Awake") secondWasAttached = second.attached();
    };
    second.AddComponent<Probe>();

    GameObject* roots[] = {&first, &second};
    // One call for both roots. Two separate calls would have enabled First before Second was
    // awake.
    graph.Attach(roots, level);
    EXPECT_TRUE(secondWasAttached);
    EXPECT_EQ(CallbackLog(),
              (Lines{"First:Awake", "Second:Awake", "First:OnEnable", "Second:OnEnable"}));
    EXPECT_EQ(level.rootObjects(), (std::vector<GameObject*>{&first, &second}));
}

TEST_F(SceneGraphScenes, DestroyDetachedFreesATreeWithoutCallbacks) {
    GameObject& tree = graph.CreateDetached("Tree");
    tree.AddComponent<Probe>();
    GameObject& leaf = graph.CreateDetached("Leaf");
    leaf.transform().SetParent(&tree.transform());
    leaf.AddComponent<Probe>();
    // Frees the leaf too, so neither reference may be used below. The probes were never awake, so
    // they get no OnDestroy.
    graph.DestroyDetached(tree);
    EXPECT_TRUE(TakeLog().empty());
    // The graph is whole afterwards.
    GameObject& next = ProbedObject("Next");
    Frame();
    // A probe of the freed tree left behind in the update lists would show up here or fail.
    EXPECT_EQ(Only(TakeLog(), "Update"), (Lines{"Next:Update"}));
    EXPECT_EQ(graph.Find("Next"), &next);
}

}  // namespace
}  // namespace engine::scene_test
