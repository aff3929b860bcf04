/*
 * Checks how database files become typed objects: the loader finds a file by its key in an asset
 * catalog, picks the class from the "type" field and fills in the values. One case reads the
 * game's own assets and another parses JSON in memory. The rest write small files to a temporary
 * directory and look at the loaded values or at the exact error text, which has to lead a person
 * to the faulty file.
 */
#include "Engine/Assets/AssetCatalog.h"
#include "GNDatabaseTestTypes.h"
#include "Gannet/Core/GNDatabaseLoader.h"
#include "Gannet/Events/GNEventsDatabase.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Tags/GNTagsDatabase.h"
#include "Gannet/UI/GNUIDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Gannet {
namespace {

using ::testing::HasSubstr;

class GNDatabaseLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture do not write into the
        // same directory.
        root_ = std::filesystem::temp_directory_path() /
                ("gn_loader_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "databases");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void WriteAsset(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a catalog reads it.
        std::ofstream(root_ / "databases" / (name + ".json")) << text;
    }

    std::string LoadError(const std::string& key) {
        // Built anew on each call, after the test has written its files, so the catalog can find
        // them whenever it looks at the directory.
        const engine::AssetCatalog catalog(root_);
        try {
            loader_.Load(catalog, key);
        } catch (const GNDataError& error) {
            return error.what();
        }
        // Records the failure without stopping the test; the caller then compares against an empty
        // string. An exception of another kind is not caught here and fails the test by itself.
        ADD_FAILURE() << "no error for " << key;
        return {};
    }

    std::filesystem::path root_;
    GNDatabaseLoader loader_;
};

TEST_F(GNDatabaseLoaderTest, LoadsEveryFrameworkDatabaseOfTheGame) {
    const engine::AssetCatalog catalog(BEACH_ASSETS_DIR);
    // The counts, names and ids in this test belong to the game's asset files, so an edit to those
    // databases may need a matching edit here.
    EXPECT_EQ(loader_.Load<GNTagsDatabase>(catalog, "databases/Tags")->Groups().size(), 7u);
    EXPECT_EQ(loader_.Load<GNEventsDatabase>(catalog, "databases/Events")
                  ->EventsGroupContainers()[0]
                  .EventContianers()
                  .size(),
              4u);
    // The pointer is kept in a local because cash refers into the database. The one-line checks
    // can do without, as their temporary lives to the end of the statement.
    const auto pools = loader_.Load<GNPoolsDatabase>(catalog, "databases/Pools");
    const GNPrefabContainer& cash = pools->PrefabsGroupContainers()[0].PrefabContainers()[0];
    EXPECT_EQ(cash.Name(), "Cash");
    EXPECT_EQ(cash.PrefabData().PrefabAssetReference(), "prefabs/Items/Cash");
    EXPECT_GT(cash.PrefabData().MaxPoolSize(), 0);
    EXPECT_EQ(loader_.Load<GNScenesDatabase>(catalog, "databases/Scenes")
                  ->Groups()[0]
                  .Scenes()[0]
                  .Scene()
                  .ScenePath(),
              "scenes/Main");
    const auto ui = loader_.Load<GNUIDatabase>(catalog, "databases/UI");
    const GNScreenContainer& upgrade = ui->ScreenGroupsContainers()[1].ScreenContainers()[0];
    EXPECT_EQ(upgrade.Id(), "cd4f60f6-8bdd-4748-8226-31f5e93a2f71");
    EXPECT_EQ(upgrade.ButtonContainers()[1].Id(), "d88e61e5-6bf8-45ad-a99f-f54529970b5d");
}

TEST_F(GNDatabaseLoaderTest, ReadsPoolSizesPerSceneAndKeepsDefaults) {
    const auto database = loader_.Parse(nlohmann::json::parse(R"({
        "type": "GNPoolsDatabase",
        "_prefabsGroupContainers": [{"_name": "Items", "_prefabContainers": [{"_name": "Cash",
            "_prefabData": {"_maxPoolSize": 40, "_prefabAssetReference": "prefabs/Cash",
                "_poolSceneData": [{"_scene": {"_name": "Levels/Level 1", "_id": "s1"},
                                    "_customSettings": true, "_spawnOnInitCount": 6}]}}]}]
    })"),
                                        "Pools.json");
    // Casting to a reference throws if Parse chose another class, so the test cannot go on with a
    // wrong object. The result refers into database, which stays alive to the end of the test.
    const auto& data = dynamic_cast<GNPoolsDatabase&>(*database)
                           .PrefabsGroupContainers()[0]
                           .PrefabContainers()[0]
                           .PrefabData();
    EXPECT_EQ(data.MaxPoolSize(), 40);
    // Neither this value nor the collection checks are in the JSON, so both show the class
    // defaults.
    EXPECT_EQ(data.DefaultCapacity(), 10);
    EXPECT_TRUE(data.CollectionChecks());
    ASSERT_EQ(data.PoolSceneData().size(), 1u);
    EXPECT_EQ(data.PoolSceneData()[0].Scene().Id(), "s1");
    EXPECT_TRUE(data.PoolSceneData()[0].CustomSettings());
    EXPECT_EQ(data.PoolSceneData()[0].SpawnOnInitCount(), 6);
    // The scene entry leaves out its own maximum and keeps the default of 10; it does not take
    // over the 40 of the prefab around it.
    EXPECT_EQ(data.PoolSceneData()[0].MaxPoolSize(), 10);
}

TEST_F(GNDatabaseLoaderTest, ErrorsNameTheFile) {
    // Each file fails at a different stage: no type, a type this loader has not registered, text
    // that is not JSON, and a key that is not a field.
    WriteAsset("NoType", R"({"RemoteKey": ""})");
    WriteAsset("Unknown", R"({"type": "ItemsDatabase"})");
    WriteAsset("Broken", R"({"type": )");
    WriteAsset("Misspelt", R"({"type": "GNTagsDatabase", "_group": []})");
    const std::string file = (root_ / "databases").string();
    EXPECT_THAT(LoadError("databases/NoType"),
                HasSubstr(file + "/NoType.json: a data asset needs"));
    EXPECT_EQ(LoadError("databases/Unknown"),
              file + "/Unknown.json: unknown database type \"ItemsDatabase\"");
    EXPECT_THAT(LoadError("databases/Broken"), HasSubstr(file + "/Broken.json"));
    EXPECT_EQ(LoadError("databases/Misspelt"), file + "/Misspelt.json: unknown field \"_group\"");
    // No file was found for this key, so the message names the key where the others name a path.
    EXPECT_EQ(LoadError("databases/Nowhere"),
              "cannot load database 'databases/Nowhere': no asset has this key");
}

TEST_F(GNDatabaseLoaderTest, LoadOfAClassRefusesAFileOfAnother) {
    WriteAsset("Events", R"({"type": "GNEventsDatabase"})");
    const engine::AssetCatalog catalog(root_);
    // The file itself is valid, as the next line shows by loading it under its own class, so the
    // mismatch alone causes this error.
    EXPECT_THROW(loader_.Load<GNTagsDatabase>(catalog, "databases/Events"), GNDataError);
    EXPECT_NE(loader_.Load<GNEventsDatabase>(catalog, "databases/Events"), nullptr);
}

TEST_F(GNDatabaseLoaderTest, GameDatabasesRegisterOnceByClassName) {
    loader_.Register<Testing::SettingsDatabase>();
    // A second registration is a mistake in the program and not in the data, hence logic_error
    // instead of GNDataError. The load below shows that the first registration still works.
    EXPECT_THROW(loader_.Register<Testing::SettingsDatabase>(), std::logic_error);
    WriteAsset("Settings", R"({"type": "SettingsDatabase", "_count": 8})");
    const engine::AssetCatalog catalog(root_);
    EXPECT_EQ(loader_.Load<Testing::SettingsDatabase>(catalog, "databases/Settings")->count, 8);
}

}  // namespace
}  // namespace Gannet
