/*
 * Reads scene files through SceneFileReader and inspects the detached object trees it builds:
 * values, references, template instances, the depth limit, progress and cleanup. The usual path is
 * Open on an asset folder, then a reader on one file, BuildAll or repeated Advance, and TakeRoots.
 * From TakeRoots on, the trees belong to the test, which ends by passing each root to
 * DestroyDetached. Until then they belong to the reader, which frees them if it is dropped.
 * Templates are cached outside the reader and live on until they are cleared.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/SceneFileReader.h"

#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine::test {
namespace {

using testing::ElementsAre;

// Gives the direct children only, in sibling order, so ElementsAre checks the order in the file as
// well as the names.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const Transform* child : object.transform().children()) {
        names.push_back(child->gameObject().name());
    }
    return names;
}

// Takes a path of names such as "Arm/Hand". A missing child throws, which ends the test with the
// path in the message. Returning a reference leaves no way to report null, and callers use the
// result at once.
GameObject& Child(const GameObject& object, std::string_view path) {
    Transform* found = object.transform().Find(path);
    if (!found) {
        throw std::runtime_error("no child " + std::string(path));
    }
    return found->gameObject();
}

// Compares by component with a tolerance because Euler angles may come back slightly off after
// passing through a rotation.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A file of `depth` objects named Level, each the only child of the one before; the innermost
// entry holds `innermost`.
std::string NestedObjects(int depth, const std::string& innermost = R"("name": "Level")") {
    // Built from the inside out: each round wraps the text so far in one more parent. A depth of 3
    // starts with the innermost entry and wraps it twice. A depth of 1 or less skips the loop and
    // still gives one object.
    std::string object = "{" + innermost + "}";
    for (int level = 1; level < depth; ++level) {
        object = R"({"name": "Level", "children": [)" + object + "]}";
    }
    return R"({"objects": [)" + object + "]}";
}

// Adds a helper that reads a whole scene file in one go.
class SceneFileReaderTest : public AssetTestWorld {
protected:
    // The reader ends with this function, so the roots have to be taken from it before it returns.
    // The caller must then destroy each of them. An AssetError passes through to the caller.
    std::vector<GameObject*> Read(const std::filesystem::path& file) {
        SceneFileReader reader({graph, *catalog, *layers, *templates}, file,
                               SceneFileReader::Kind::Scene);
        reader.BuildAll();
        // An EXPECT and not an ASSERT, since the fatal macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(reader.fraction(), 1.0f);
        return reader.TakeRoots();
    }
};

TEST_F(SceneFileReaderTest, BuildsObjectsComponentsAndReferencesDetached) {
    Open(SceneDataDir());
    const std::vector<GameObject*> roots = Read(SceneDataDir() / "scenes/Level.json");
    // Fatal, because the lines below index into the vector.
    ASSERT_EQ(roots.size(), 4u);
    const GameObject& root = *roots[0];
    EXPECT_EQ(root.name(), "Root");
    EXPECT_FALSE(root.attached());
    EXPECT_EQ(Probe::awoken, 0) << "no callback before the tree is attached";

    EXPECT_EQ(root.layer(), 8);
    ExpectNear(root.transform().localPosition(), {1, 2, 3});
    ExpectNear(root.transform().localEulerAngles(), {0, 90, 0});
    ExpectNear(root.transform().localScale(), {2, 2, 2});
    EXPECT_THAT(ChildNames(root), ElementsAre("Arm", "Leg"));

    const GameObject& arm = Child(root, "Arm");
    const GameObject& hand = Child(root, "Arm/Hand");
    EXPECT_FALSE(arm.activeSelf());
    EXPECT_EQ(Child(root, "Leg").layer(), 4);

    // A reference forwards, to an object deeper in the file.
    const auto* rootMover = root.GetComponent<Mover>();
    ASSERT_NE(rootMover, nullptr);
    EXPECT_FLOAT_EQ(rootMover->speed, 4.5f);
    // Compares addresses: the reference must lead to the very object built for this scene, not to
    // one that merely looks the same.
    EXPECT_EQ(rootMover->target, &hand.transform());

    // References backwards, to a component id and an object id, and an asset key.
    const auto* follower = arm.GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_FALSE(follower->enabled());
    EXPECT_EQ(follower->leader, rootMover);
    EXPECT_EQ(follower->home, &root);
    EXPECT_EQ(follower->prefab.key, "prefabs/Crate");

    for (GameObject* built : roots) {
        graph.DestroyDetached(*built);
    }
}

TEST_F(SceneFileReaderTest, TemplateInstanceTakesOverridesAndPointsIntoItself) {
    Open(SceneDataDir());
    const std::vector<GameObject*> roots = Read(SceneDataDir() / "scenes/Level.json");
    ASSERT_EQ(roots.size(), 4u);
    const GameObject& rootMover = *roots[0];
    const GameObject& crate = *roots[1];
    // The cached template itself, kept to show that changing the instance does not write through
    // to it.
    const GameObject& original = templates->Get("prefabs/Crate");

    EXPECT_EQ(crate.name(), "Crate 2");
    EXPECT_EQ(crate.layer(), 9) << "kept from the template";
    ExpectNear(crate.transform().localPosition(), {5, 0, 0});
    EXPECT_THAT(ChildNames(crate), ElementsAre("Lid", "Sticker"));

    // The Mover entry overrides the template's Mover; the Follower entry adds one.
    ASSERT_EQ(crate.components().size(), 3u);
    const auto* mover = crate.GetComponent<Mover>();
    EXPECT_FLOAT_EQ(mover->speed, 7.0f);
    EXPECT_FLOAT_EQ(original.GetComponent<Mover>()->speed, 2.0f) << "the template is untouched";
    // The three components are the template's Probe and Mover plus the added Follower. The Probe
    // has no override here and keeps the template's value.
    EXPECT_EQ(crate.GetComponent<Probe>()->value, 1);
    EXPECT_EQ(crate.GetComponent<Follower>()->leader, rootMover.GetComponent<Mover>());

    // The template's own references lead into the instance, not into the cached template.
    const GameObject& lid = Child(crate, "Lid");
    // Both directions are checked, from the instance's root down to its Lid and from the Lid back
    // up. A copy that kept the old pointers would still lead into the cached template.
    EXPECT_EQ(mover->target, &lid.transform());
    EXPECT_EQ(lid.GetComponent<Follower>()->leader, mover);
    EXPECT_EQ(lid.GetComponent<Follower>()->home, &crate);

    // The scene refers to the instance by the instance's id: an object id given to a component
    // field takes the object's component of that type.
    const auto* watcher = roots[2]->GetComponent<Follower>();
    EXPECT_EQ(watcher->leader, mover);
    EXPECT_EQ(watcher->home, &crate);

    for (GameObject* built : roots) {
        graph.DestroyDetached(*built);
    }
}

TEST_F(SceneFileReaderTest, NestedInstancesEachPointIntoTheirOwnCopy) {
    Open(SceneDataDir());
    const std::vector<GameObject*> roots = Read(SceneDataDir() / "scenes/Level.json");
    ASSERT_EQ(roots.size(), 4u);
    const GameObject& stack = *roots[3];
    EXPECT_EQ(stack.name(), "Stack");
    EXPECT_THAT(ChildNames(stack), ElementsAre("Bottom", "Top"));

    const GameObject& bottom = Child(stack, "Bottom");
    const GameObject& top = Child(stack, "Top");
    ExpectNear(top.transform().localPosition(), {0, 1, 0});
    // Bottom and Top each have a Lid. Each Lid must follow the Mover of its own parent, which
    // fails if the references of one copy are resolved against the other.
    EXPECT_EQ(Child(top, "Lid").GetComponent<Follower>()->leader, top.GetComponent<Mover>());
    EXPECT_EQ(Child(bottom, "Lid").GetComponent<Follower>()->leader, bottom.GetComponent<Mover>());
    EXPECT_EQ(top.GetComponent<Mover>()->target, &Child(top, "Lid").transform());

    for (GameObject* built : roots) {
        graph.DestroyDetached(*built);
    }
}

TEST_F(SceneFileReaderTest, HierarchyDeeperThanTheCapIsOneShortLine) {
    struct Case {
        int sceneDepth;
        int templateDepth;       // the scene's innermost object is an instance of one (0: none)
        const char* failedFile;  // null: the scene loads
        const char* detail;
    };
    // The instance takes the place of the scene's innermost object, so that level is shared: 200 +
    // 57 - 1 = 256 still loads, while 201 + 57 - 1 = 257 does not. The second failure is reported
    // against the scene and mentions the template's depth, because neither file is too deep alone.
    // A template of 257 levels fails in its own file, whatever the scene adds.
    const Case cases[] = {
        {256, 0, nullptr, ""},
        {257, 0, "scenes/Deep.json", ""},
        {200, 57, nullptr, ""},
        {201, 57, "scenes/Deep.json", " (its template is 57 levels deep)"},
        {1, 257, "prefabs/Tower.json", ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // Written for each case, even one whose scene does not use it. The max turns a depth of 0
        // into a plain single object.
        folder.Write("prefabs/Tower.json", NestedObjects(std::max(c.templateDepth, 1)));
        const auto file = folder.Write(
            "scenes/Deep.json",
            NestedObjects(c.sceneDepth, c.templateDepth > 0 ? R"("template": "prefabs/Tower")"
                                                            : R"("name": "Level")"));
        Open(folder.path());
        const std::string where =
            testing::PrintToString(c.sceneDepth) + " + " + testing::PrintToString(c.templateDepth);
        if (!c.failedFile) {
            for (GameObject* built : Read(file)) {
                graph.DestroyDetached(*built);
            }
            continue;
        }
        try {
            Read(file);
            ADD_FAILURE() << "no error at " << where;
        } catch (const AssetError& e) {
            const std::string error = e.what();
            // The message begins with the outermost names and ends with the reason. Between them
            // the path must be cut short: 257 names of "Level" joined by slashes would take over
            // 1500 characters, far beyond the limit of 300 checked below.
            EXPECT_THAT(error, testing::StartsWith((folder.path() / c.failedFile).generic_string() +
                                                   ": object \"Level/Level/"))
                << where;
            EXPECT_THAT(error, testing::EndsWith(
                                   std::string("\": hierarchy deeper than 256 levels") + c.detail))
                << where;
            EXPECT_LT(error.size(), 300u) << where;
        }
        templates->Clear();
    }
}

TEST_F(SceneFileReaderTest, AdvancesInUnitsOfObjectsAndComponents) {
    TempFolder folder;
    // Three objects and three components: six units.
    const auto file = folder.Write("scenes/Small.json", R"({
        "objects": [
            { "name": "A", "components": [ { "type": "Probe", "fields": { "value": 1 } } ],
              "children": [ { "name": "B" } ] },
            { "name": "C", "components": [ { "type": "Mover", "fields": { "speed": 3 } },
                                           { "type": "Probe" } ] }
        ] })");
    Open(folder.path());
    SceneFileReader reader({graph, *catalog, *layers, *templates}, file,
                           SceneFileReader::Kind::Scene);
    EXPECT_EQ(reader.sceneName(), "Small") << "the stem, for a file without a name";
    std::vector<float> fractions;
    // Advance(2) returns false while work remains. Two calls leave 2/6 and 4/6 done; the third
    // finishes the last two units and returns true, so its fraction of 1 is not recorded in the
    // list but checked separately.
    while (!reader.Advance(2)) {
        fractions.push_back(reader.fraction());
    }
    EXPECT_THAT(fractions, ElementsAre(2.0f / 6.0f, 4.0f / 6.0f));
    EXPECT_EQ(reader.fraction(), 1.0f);
    const std::vector<GameObject*> roots = reader.TakeRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<Mover>()->speed, 3.0f);
    for (GameObject* built : roots) {
        graph.DestroyDetached(*built);
    }
}

TEST_F(SceneFileReaderTest, AbandonedReaderFreesWhatItBuilt) {
    Open(SceneDataDir());
    {
        // The inner block destroys the reader halfway, without TakeRoots, so freeing the part that
        // was built falls to the reader.
        SceneFileReader reader({graph, *catalog, *layers, *templates},
                               SceneDataDir() / "scenes/Level.json", SceneFileReader::Kind::Scene);
        reader.Advance(5);  // up to the crate instance: a Probe in the copy, one in the template
        EXPECT_EQ(Probe::alive, 2);
    }
    // The Probe of the half-built scene is gone. The one left belongs to the cached template,
    // which goes only when the cache is cleared.
    EXPECT_EQ(Probe::alive, 1);
    templates->Clear();
    EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
}  // namespace engine::test
