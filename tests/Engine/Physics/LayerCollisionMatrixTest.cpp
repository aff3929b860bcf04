/*
 * Checks the table that decides which layers collide, first set from code and then read from JSON
 * settings. Pairs collide unless listed as ignored, and an ignored pair counts in both directions.
 * Files are written to a temporary folder before the catalog is made from it, and layer names are
 * resolved through Layers before the matrix is loaded. The bad documents skip the disk and go
 * straight to FromJson.
 */
#include "../Assets/AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Physics/LayerCollisionMatrix.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace engine::test {
namespace {

TEST(LayerCollisionMatrix, EverythingMeetsByDefault) {
    const LayerCollisionMatrix matrix;
    EXPECT_TRUE(matrix.Collide(0, 0));
    EXPECT_TRUE(matrix.Collide(31, 7));
    EXPECT_EQ(matrix.MaskOf(5), kAllLayers);
    // Valid layers are 0 to 31. Asking about one outside that range gives a quiet no or an empty
    // mask, whereas setting one throws, as the next test shows.
    EXPECT_FALSE(matrix.Collide(-1, 0));
    EXPECT_FALSE(matrix.Collide(0, 32));
    EXPECT_EQ(matrix.MaskOf(32), 0u);
}

TEST(LayerCollisionMatrix, IgnoredPairsGoBothWays) {
    LayerCollisionMatrix matrix;
    matrix.SetCollision(8, 9, false);
    matrix.SetCollision(10, 10, false);
    EXPECT_FALSE(matrix.Collide(8, 9));
    EXPECT_FALSE(matrix.Collide(9, 8));
    EXPECT_FALSE(matrix.Collide(10, 10));
    EXPECT_TRUE(matrix.Collide(8, 8));
    // Just the bit of layer 9 is missing; ignoring layer 10 against itself leaves the other masks
    // alone.
    EXPECT_EQ(matrix.MaskOf(8), kAllLayers & ~LayerBit(9));
    // Given in the opposite order to the call that ignored the pair, and it must undo it all the
    // same.
    matrix.SetCollision(9, 8, true);
    EXPECT_TRUE(matrix.Collide(8, 9));
    EXPECT_THROW(matrix.SetCollision(8, 32, false), std::out_of_range);
}

TEST(LayerCollisionMatrix, ReadsLayersByNameOrNumber) {
    TempFolder folder;
    folder.Write("settings/Layers.json", R"({ "layers": { "Player": 8, "Items": 9 } })");
    folder.Write("settings/Physics.json",
                 R"({ "ignoredPairs": [ ["Player", "Items"], [4, "Water"] ] })");
    const AssetCatalog catalog(folder.path());
    const LayerCollisionMatrix matrix = LayerCollisionMatrix::Load(catalog, Layers(catalog));
    EXPECT_FALSE(matrix.Collide(9, 8));
    // "Water" isn't in the Layers.json above, yet resolves to layer 4, so [4, "Water"] is layer 4
    // against itself. Layer 8 still meets layer 4.
    EXPECT_FALSE(matrix.Collide(4, 4));
    EXPECT_TRUE(matrix.Collide(8, 4));
}

TEST(LayerCollisionMatrix, WithoutTheFileEverythingMeets) {
    TempFolder folder;
    const AssetCatalog catalog(folder.path());
    EXPECT_EQ(LayerCollisionMatrix::Load(catalog, Layers(catalog)).MaskOf(3), kAllLayers);
}

TEST(LayerCollisionMatrix, TheGamesFileLoads) {
    // The game's real settings folder, so a typing error in its layer or pair names fails here and
    // not at startup.
    const AssetCatalog catalog(BEACH_ASSETS_DIR);
    EXPECT_NO_THROW(LayerCollisionMatrix::Load(catalog, Layers(catalog)));
}

TEST(LayerCollisionMatrix, BadDocumentsAreErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"([])", "Physics.json: expected an object, got an array"},
        {R"({ "ignored": [] })", "Physics.json: unknown key \"ignored\""},
        {R"({ "ignoredPairs": {} })",
         "Physics.json: field \"ignoredPairs\": expected an array, got an object"},
        {R"({ "ignoredPairs": [ ["Water"] ] })",
         "Physics.json: ignoredPairs[0]: expected an array of two layers, got [\"Water\"]"},
        {R"({ "ignoredPairs": [ [0, 1], ["Water", "Nowhere"] ] })",
         "Physics.json: ignoredPairs[1]: no layer is named \"Nowhere\""},
        {R"({ "ignoredPairs": [ [0, 32] ] })",
         "Physics.json: ignoredPairs[0]: expected a layer name or a layer 0..31, got 32"},
        {R"({ "ignoredPairs": [ [0, 1.5] ] })",
         "Physics.json: ignoredPairs[0]: expected a layer name or a layer 0..31, got 1.5"},
    };
    // Layers made without a catalog still know "Water", so in the case with "Nowhere" it is the
    // second name that fails, in the pair with index 1 counting from zero.
    const Layers layers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            LayerCollisionMatrix::FromJson(nlohmann::json::parse(c.text), layers, "Physics.json");
            ADD_FAILURE() << "no error";
        } catch (const AssetError& error) {
            // The whole message is compared, so rewording an error means changing this table as
            // well.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace engine::test
