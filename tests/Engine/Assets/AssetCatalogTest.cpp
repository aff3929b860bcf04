/*
 * Builds catalogs over temporary folders and checks their keys, paths and errors. A key is the
 * path below the root without its last extension, so files that differ only in that extension
 * collide. The constructor reports a missing folder or a collision by throwing, so no catalog
 * exists with ambiguous keys.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using testing::ElementsAre;

TEST(AssetCatalog, KeysAreRelativePathsWithoutExtension) {
    TempFolder folder;
    const auto cube = folder.Write("prefabs/Cube.json", "{}");
    folder.Write("prefabs/Items/Cash Bundle.json", "{}");
    // Only the last extension is cut: this becomes "scenes/Level.v2", and README below, having
    // none, keeps its whole name.
    folder.Write("scenes/Level.v2.json", "{}");
    folder.Write("README", "");

    const AssetCatalog catalog(folder.path());
    EXPECT_EQ(catalog.root(), folder.path());
    // The keys are sorted with capitals first, so README comes before prefabs whatever the order
    // of writing.
    EXPECT_THAT(catalog.keys(), ElementsAre("README", "prefabs/Cube", "prefabs/Items/Cash Bundle",
                                            "scenes/Level.v2"));
    EXPECT_TRUE(catalog.Has("prefabs/Cube"));
    EXPECT_FALSE(catalog.Has("prefabs/Cube.json"));
    EXPECT_FALSE(catalog.Has("Cube"));
    EXPECT_EQ(catalog.PathOf("prefabs/Cube"), cube);
    EXPECT_EQ(catalog.PathOf("prefabs/Sphere"), std::nullopt);
}

TEST(AssetCatalog, TwoFilesWithOneKeyAreAnError) {
    TempFolder folder;
    const auto json = folder.Write("prefabs/Cube.json", "{}");
    const auto text = folder.Write("prefabs/Cube.txt", "");
    try {
        AssetCatalog catalog(folder.path());
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        // The message names .json before .txt, although a directory listing has no guaranteed
        // order.
        EXPECT_EQ(e.what(), json.generic_string() + " and " + text.generic_string() +
                                ": two assets with the key \"prefabs/Cube\"");
    }
}

TEST(AssetCatalog, MissingFolderIsAnError) {
    TempFolder folder;
    const auto missing = folder.path() / "nothing";
    try {
        AssetCatalog catalog(missing);
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.what(), missing.generic_string() + ": asset folder not found");
    }
}

}  // namespace
}  // namespace engine::test
