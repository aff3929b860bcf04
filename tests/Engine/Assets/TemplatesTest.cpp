/*
 * Checks how templates are cached and copied: prefab files are written to a temporary folder,
 * opened, then read with Get or copied into the scene with Instantiate. Rewriting a file between
 * calls lets a test tell a kept template from a fresh read. In each test Open comes before the
 * first use of templates.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/Templates.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// The Mover names the child by its id, lid, so the tests can follow that reference after loading
// and after copying.
constexpr const char* kCrate = R"({ "objects": [ {
    "id": "crate", "name": "Crate",
    "components": [ { "type": "Mover", "id": "mover", "fields": { "target": { "ref": "lid" } } },
                    { "type": "Probe" } ],
    "children": [ { "id": "lid", "name": "Lid" } ] } ] })";

class TemplatesTest : public AssetTestWorld {
protected:
    TempFolder folder;
};

TEST_F(TemplatesTest, ReadsATemplateOnceAndKeepsIt) {
    const auto file = folder.Write("prefabs/Crate.json", kCrate);
    Open(folder.path());
    EXPECT_FALSE(templates->IsCached("prefabs/Crate"));
    const GameObject& first = templates->Get("prefabs/Crate");
    EXPECT_TRUE(templates->IsCached("prefabs/Crate"));
    EXPECT_FALSE(first.attached());
    EXPECT_EQ(Probe::awoken, 0);

    // A changed file is not read again until the cache is cleared.
    folder.Write("prefabs/Crate.json", R"({ "objects": [ { "name": "Barrel" } ] })");
    EXPECT_EQ(&templates->Get(AssetKey{"prefabs/Crate"}), &first);
    EXPECT_EQ(first.name(), "Crate");

    templates->Clear();
    EXPECT_FALSE(templates->IsCached("prefabs/Crate"));
    EXPECT_EQ(templates->Get("prefabs/Crate").name(), "Barrel");
}

TEST_F(TemplatesTest, FailedReadIsNotCached) {
    // The unexpected colour field makes the read fail although the JSON itself is well formed.
    folder.Write("prefabs/Crate.json", R"({ "objects": [ { "name": "Crate", "colour": 1 } ] })");
    Open(folder.path());
    EXPECT_THROW(templates->Get("prefabs/Crate"), AssetError);
    EXPECT_FALSE(templates->IsCached("prefabs/Crate"));

    // No Clear is needed here: a failed read leaves nothing behind, so the next Get goes to the
    // file again.
    folder.Write("prefabs/Crate.json", kCrate);
    EXPECT_EQ(templates->Get("prefabs/Crate").name(), "Crate");
}

TEST_F(TemplatesTest, UnknownKeyNamesTheKey) {
    Open(folder.path());
    try {
        templates->Get("prefabs/Nope");
        // Reached only if Get returns; without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const TemplateKeyError& e) {
        EXPECT_STREQ(e.what(), "unknown template \"prefabs/Nope\"");
    }
}

TEST_F(TemplatesTest, InstantiateMakesALiveCopyPointingIntoItself) {
    folder.Write("prefabs/Crate.json", kCrate);
    Open(folder.path());
    GameObject& parent = graph.CreateObject("Shelf");
    // Nothing has called Get yet, so Instantiate has to load the template itself.
    GameObject& copy = templates->Instantiate(AssetKey{"prefabs/Crate"}, &parent.transform());
    const GameObject& original = templates->Get("prefabs/Crate");

    EXPECT_TRUE(copy.attached());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.name(), "Crate (Clone)");
    // Only the copy's Probe wakes; the template stays detached and asleep.
    EXPECT_EQ(Probe::awoken, 1);
    // The reference must be redirected to the copy's own Lid. One still aimed at the template's
    // Lid would be left dangling once the cache is cleared.
    EXPECT_EQ(copy.GetComponent<Mover>()->target, copy.transform().Find("Lid"));
    EXPECT_EQ(original.GetComponent<Mover>()->target, original.transform().Find("Lid"));

    // Clearing the cache leaves the copies alone.
    templates->Clear();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_TRUE(copy.attached());
}

}  // namespace
}  // namespace engine::test
