/*
 * Checks the two-way mapping between layer numbers 0..31 and names. The names are the built-in
 * ones plus those in settings/Layers.json under an asset folder. Each test that needs a folder
 * makes its own TempFolder, opens an AssetCatalog on it and constructs Layers from that, so an
 * AssetError for a bad file comes out of that construction.
 */
#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(Layers, BuiltInNames) {
    const Layers layers;
    EXPECT_EQ(layers.NameOf(0), "Default");
    EXPECT_EQ(layers.NameOf(2), "Ignore Raycast");
    // An unnamed layer (3) and numbers outside 0..31 give the same empty name, with no error to
    // tell them apart.
    EXPECT_EQ(layers.NameOf(3), "");
    EXPECT_EQ(layers.NameOf(32), "");
    EXPECT_EQ(layers.NameOf(-1), "");
    EXPECT_EQ(layers.IndexOf("Water"), 4);
    EXPECT_EQ(layers.IndexOf("UI"), 5);
    EXPECT_EQ(layers.IndexOf("TransparentFX"), 1);
    EXPECT_EQ(layers.IndexOf("Player"), std::nullopt);
    EXPECT_EQ(layers.IndexOf(""), std::nullopt);
}

TEST(Layers, ReadsTheGamesNamesFromTheCatalog) {
    TempFolder folder;
    folder.Write("settings/Layers.json", R"({ "layers": { "Player": 8, "Visitors": 31 } })");
    const Layers layers{AssetCatalog(folder.path())};
    EXPECT_EQ(layers.IndexOf("Player"), 8);
    EXPECT_EQ(layers.NameOf(31), "Visitors");
    // The file adds to the built-in names and does not replace them.
    EXPECT_EQ(layers.IndexOf("Default"), 0);
}

TEST(Layers, WithoutTheFileOnlyTheBuiltInNames) {
    TempFolder folder;
    const Layers layers{AssetCatalog(folder.path())};
    EXPECT_EQ(layers.IndexOf("Player"), std::nullopt);
    EXPECT_EQ(layers.IndexOf("Water"), 4);
}

TEST(Layers, BadFilesAreErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"([])", "expected an object, got an array"},
        {R"({ "layer": {} })", "unknown key \"layer\""},
        {R"({ "layers": [] })", "field \"layers\": expected an object, got an array"},
        {R"({ "layers": { "Player": 32 } })", "layer \"Player\": expected a layer 0..31, got 32"},
        {R"({ "layers": { "Player": -1 } })", "layer \"Player\": expected a layer 0..31, got -1"},
        {R"({ "layers": { "Player": "8" } })",
         "layer \"Player\": expected a layer 0..31, got \"8\""},
        {R"({ "layers": { "Player": 4 } })",
         "layer \"Player\": layer 4 is already named \"Water\""},
        {R"({ "layers": { "Water": 8 } })", "layer \"Water\": the name is already layer 4"},
        {R"({ "layers": { "": 8 } })", "a layer name must not be empty"},
    };
    // Both directions must stay unique: "Player": 4 fails because Water holds the number, "Water":
    // 8 because the name is taken.
    for (const Case& c : cases) {
        TempFolder folder;
        const auto file = folder.Write("settings/Layers.json", c.text);
        try {
            Layers layers{AssetCatalog(folder.path())};
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AssetError& e) {
            // generic_string() writes the path with forward slashes on every platform, as the
            // message does.
            EXPECT_EQ(e.what(), file.generic_string() + ": " + c.message);
        }
    }
}

}  // namespace
}  // namespace engine::test
