/*
 * Tests how materials are read from JSON files and shared between the renderers that use them.
 * SetUp writes good and faulty files and then starts the runtime, whose catalog scans the folder
 * once. Some tests call Material::Load directly to check values and error texts. Others go through
 * MeshRenderer or MaterialStore, where users of the same key get the same instance for as long as
 * it is held.
 */
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialStore.h"
#include "Engine/Render/MeshRenderer.h"
#include "RenderTestRuntime.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine::render_test {
namespace {

class MaterialTest : public RenderFixture {
protected:
    // Every file must exist before Start, or the catalog has no key for it. Each faulty file has a
    // single mistake, so the message it causes is unambiguous.
    void SetUp() override {
        folder.Write("sprites/Waves.png", "not read here");
        folder.Write("materials/Sea.json",
                     R"({ "color": [0, 0.5, 1, 1], "texture": "sprites/Waves",
                          "tiling": [4, 2], "offset": [0.25, 0] })");
        folder.Write("materials/Plain.json", "{}");
        folder.Write("materials/Typo.json", R"({ "colour": [1, 1, 1, 1] })");
        folder.Write("materials/ShortColor.json", R"({ "color": [1, 1] })");
        folder.Write("materials/NoSprite.json", R"({ "texture": "sprites/Nowhere" })");
        folder.Write("materials/List.json", "[1, 2]");
        Start();
    }

    // The object is placed in the runtime's graph first, and that graph's store is the one the
    // renderers share.
    MeshRenderer& Renderer(std::string name, std::string_view material) {
        MeshRenderer& renderer = Object(std::move(name)).AddComponent<MeshRenderer>();
        renderer.SetMaterial(material);
        return renderer;
    }

    // Fails both when the material loads and when the message lacks the fragment. An exception of
    // another type is not caught here and fails the test as well.
    void ExpectError(std::string_view key, std::string_view fragment) {
        try {
            Material::Load(runtime().catalog, key);
            ADD_FAILURE() << key << " loaded";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
};

TEST_F(MaterialTest, AFileGivesItsValuesAndLeftOutOnesKeepTheirDefaults) {
    const Material sea = Material::Load(runtime().catalog, "materials/Sea");
    EXPECT_EQ(sea.key(), "materials/Sea");
    EXPECT_EQ(sea.color, glm::vec4(0, 0.5f, 1, 1));
    EXPECT_EQ(sea.texture, "sprites/Waves");
    EXPECT_EQ(sea.tiling, glm::vec2(4, 2));
    // Read through the accessor instead of the field, to show that the main texture's offset is
    // the same value.
    EXPECT_EQ(sea.GetTextureOffset(Material::kMainTexture), glm::vec2(0.25f, 0));

    const Material plain = Material::Load(runtime().catalog, "materials/Plain");
    EXPECT_EQ(plain.color, glm::vec4(1.0f));
    EXPECT_TRUE(plain.texture.empty());
    EXPECT_EQ(plain.tiling, glm::vec2(1.0f));
    EXPECT_EQ(plain.offset, glm::vec2(0.0f));
}

TEST_F(MaterialTest, BadFilesAreErrorsNamingTheFileAndTheField) {
    ExpectError("materials/Typo", "Typo.json: unknown field \"colour\"");
    ExpectError("materials/ShortColor", "ShortColor.json: field \"color\": expected an array of 4");
    ExpectError("materials/NoSprite", "no asset has the key \"sprites/Nowhere\"");
    ExpectError("materials/List", "List.json: expected a material object");
    ExpectError("materials/Missing", "material \"materials/Missing\": no asset has this key");
}

TEST_F(MaterialTest, AHugeValueIsQuotedShort) {
    // Builds "[1" followed by 1,999,999 times ",1", which is 4,000,000 characters. The closing
    // bracket added in the file makes the 4000001 bytes that the message reports.
    std::string colour = "[1";
    for (int i = 1; i < 2'000'000; ++i) {
        colour += ",1";
    }
    folder.Write("materials/Huge.json", R"({ "color": )" + colour + "] }");
    folder.Write("materials/LongKey.json", "{ \"" + std::string(1 << 20, 'k') + "\": 1 }");
    // The fixture's catalog was scanned in SetUp, before these two files existed, so they need a
    // catalog of their own.
    const AssetCatalog catalog(folder.path());
    // The first 80 characters of the value: the bracket and the 79 after it. The full size follows
    // the cut.
    const std::string shown = "[" + colour.substr(1, 79) + "... (4000001 bytes)";
    const std::pair<const char*, std::string> cases[] = {
        {"materials/Huge",
         "Huge.json: field \"color\": expected an array of 4 numbers, got " + shown},
        {"materials/LongKey", "LongKey.json: unknown field \"" + std::string(80, 'k') +
                                  "... (1048576 bytes)\" (a material has color, texture, tiling, "
                                  "offset)"},
    };
    for (const auto& [key, message] : cases) {
        try {
            Material::Load(catalog, key);
            ADD_FAILURE() << key << " loaded";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::EndsWith(message));
        }
    }
}

TEST_F(MaterialTest, ChangingTheSharedOffsetMovesEveryRendererOfThatMaterial) {
    MeshRenderer& first = Renderer("First", "materials/Sea");
    MeshRenderer& second = Renderer("Second", "materials/Sea");
    MeshRenderer& plain = Renderer("Plain", "materials/Plain");
    ASSERT_NE(first.sharedMaterial(), nullptr);
    EXPECT_EQ(first.sharedMaterial(), second.sharedMaterial());
    EXPECT_NE(first.sharedMaterial(), plain.sharedMaterial());

    Material& sea = *first.sharedMaterial();
    // The authored offset (0.25, 0) plus (0.5, 0.25) gives (0.75, 0.25), read back below through
    // the other renderer.
    sea.SetTextureOffset("_MainTex", sea.GetTextureOffset("_MainTex") + glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(second.sharedMaterial()->offset, glm::vec2(0.75f, 0.25f));
    EXPECT_EQ(plain.sharedMaterial()->offset, glm::vec2(0.0f));

    // A material has one texture, so any other property name is refused instead of being silently
    // ignored.
    EXPECT_FALSE(sea.HasTexture("_BumpMap"));
    EXPECT_THROW(sea.SetTextureOffset("_BumpMap", {1, 1}), std::invalid_argument);
    EXPECT_THROW(sea.GetTextureScale("_BumpMap"), std::invalid_argument);
}

TEST_F(MaterialTest, AMaterialNoLongerHeldIsReadAgainWithItsAuthoredValues) {
    {
        MeshRenderer& only = Renderer("Only", "materials/Sea");
        // Changes only the instance in memory. The file keeps (0.25, 0).
        only.sharedMaterial()->offset = {0.9f, 0.9f};
        // An empty key lets go of the material. This renderer was its only holder, so the edited
        // instance must not be handed out again.
        only.SetMaterial("");
        EXPECT_EQ(only.sharedMaterial(), nullptr);
        EXPECT_TRUE(only.materialKey().empty());
    }
    MeshRenderer& later = Renderer("Later", "materials/Sea");
    EXPECT_EQ(later.sharedMaterial()->offset, glm::vec2(0.25f, 0));
}

TEST_F(MaterialTest, AnotherGraphHasItsOwnStoreAndInstance) {
    Runtime other(RuntimeSettings{folder.path(), 2});
    MaterialStore& store = MaterialStore::Of(runtime().graph);
    EXPECT_EQ(&store, &runtime().materials);
    // Both results are kept in variables so that the instances stay held while they are compared.
    const auto mine = store.Get("materials/Sea");
    const auto theirs = MaterialStore::Of(other.graph).Get("materials/Sea");
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine, store.Get("materials/Sea"));
    // The runtime has already made a store for this graph, and a second one would split the
    // sharing.
    EXPECT_THROW(MaterialStore(runtime().graph, runtime().catalog), std::logic_error);
}

TEST_F(MaterialTest,
       AnAuthoredMaterialThatCannotBeReadLeavesThePlainColourAndOneErrorAndEndsTheRun) {
    // Detached, so the material field is set before the object joins the active scene.
    GameObject& object = runtime().graph.CreateDetached("Broken Sea");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    const nlohmann::json key = "materials/Typo";
    // Accepts every asset key, so reading the field passes and the broken file is met by the
    // renderer itself.
    class AnyKey : public ReferenceResolver {
        GameObject& ResolveObject(std::string_view) override { throw FieldError("none"); }
        Component* ResolveComponentId(std::string_view) override { return nullptr; }
        void CheckAssetKey(std::string_view) override {}
    } refs;
    // Sets the field through the registry, as authored data, rather than by calling SetMaterial.
    runtime().registry.TypeOf(renderer)->FindField("material")->read(renderer, key, refs);
    runtime().graph.Attach(object, runtime().graph.activeScene());

    EXPECT_EQ(renderer.sharedMaterial(), nullptr);
    // Stops here unless exactly one error was logged, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("mesh renderer on 'Broken Sea'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("unknown field \"colour\""), std::string::npos) << errors[0];
    EXPECT_TRUE(runtime().quitRequested());
    EXPECT_EQ(runtime().exitCode(), 1);
}

}  // namespace
}  // namespace engine::render_test
