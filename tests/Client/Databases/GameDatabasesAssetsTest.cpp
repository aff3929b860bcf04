// The six game databases as authored in assets/databases: each loads as its class, and every
// tag and template they name is one of the tags and pools databases, under the same name; the
// scenes database names the game's scene as its level; every sprite they name is a PNG; every tag
// the scenes and templates name has the id the tags database gives it.

#include "Client/Databases/BuildingsDatabase.h"
#include "Client/Databases/GameDatabases.h"
#include "Client/Databases/GameSettingsDatabase.h"
#include "Client/Databases/ItemsDatabase.h"
#include "Client/Databases/PlayerParametersDatabase.h"
#include "Client/Databases/ProductsDatabase.h"
#include "Client/Databases/WorkersDatabase.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/JsonFile.h"
#include "Gannet/Core/GNDatabaseLoader.h"
#include "Gannet/Generated/GNScenes.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Tags/GNTagsDatabase.h"
#include "Gannet/Tags/GNTagsService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Client {
namespace {

// Every string under `json` that is a sprite's key ("sprites/Icons/Cash").
void CollectSpriteKeys(const nlohmann::json& json, std::set<std::string>& keys) {
    if (json.is_string() && json.get<std::string>().starts_with("sprites/")) {
        keys.insert(json.get<std::string>());
    }
    for (const nlohmann::json& child : json.is_structured() ? json : nlohmann::json::array()) {
        CollectSpriteKeys(child, keys);
    }
}

// Every identifier object ({"id": ..., "name": ...}) under `json`, as name and id.
void CollectIdentifiers(const nlohmann::json& json,
                        std::vector<std::pair<std::string, std::string>>& found) {
    if (json.is_object() && json.size() == 2 && json.contains("id") && json.contains("name") &&
        json["id"].is_string() && json["name"].is_string()) {
        found.emplace_back(json["name"].get<std::string>(), json["id"].get<std::string>());
    }
    for (const nlohmann::json& child : json.is_structured() ? json : nlohmann::json::array()) {
        CollectIdentifiers(child, found);
    }
}

class GameDatabasesAssetsTest : public ::testing::Test {
protected:
    GameDatabasesAssetsTest() : catalog(BEACH_ASSETS_DIR) {
        RegisterGameDatabases(loader);
        tagsDatabase = loader.Load<Gannet::GNTagsDatabase>(catalog, "databases/Tags");
        tags.Init(tagsDatabase.get());
        const auto pools = loader.Load<Gannet::GNPoolsDatabase>(catalog, "databases/Pools");
        for (const auto& group : pools->PrefabsGroupContainers()) {
            for (const auto& prefab : group.Items()) {
                prefabNames[prefab.Id()] = group.Name() + "/" + prefab.Name();
            }
        }
    }

    void ExpectTag(const Gannet::GNTag& tag, const std::string& group) const {
        const Gannet::GNTag* known = tags.GetGNTagByID(tag.Id());
        ASSERT_NE(known, nullptr) << tag.Name() << " " << tag.Id();
        EXPECT_EQ(known->Name(), tag.Name());
        EXPECT_EQ(known->Name().rfind(group + "/", 0), 0u) << tag.Name();
    }
    void ExpectPrefab(const Gannet::GNPrefab& prefab) const {
        const auto known = prefabNames.find(prefab.Id());
        ASSERT_NE(known, prefabNames.end()) << prefab.Name() << " " << prefab.Id();
        EXPECT_EQ(known->second, prefab.Name());
    }
    void ExpectPurchases(const PurchasedItemsDatabase& database, const std::string& group) const {
        EXPECT_FALSE(database.PurchasedItemsData().empty());
        for (const PurchasedItemData& data : database.PurchasedItemsData()) {
            ExpectTag(data.Tag(), group);
            EXPECT_FALSE(data.Cost().empty()) << data.Tag().Name();
            for (const Cost& cost : data.Cost()) {
                ExpectTag(cost.CostTag(), "Items");
                EXPECT_GT(cost.Count(), 0) << data.Tag().Name();
            }
        }
    }

    engine::AssetCatalog catalog;
    Gannet::GNDatabaseLoader loader;
    std::unique_ptr<Gannet::GNTagsDatabase> tagsDatabase;
    Gannet::GNTagsService tags;
    std::map<std::string, std::string> prefabNames;
};

TEST_F(GameDatabasesAssetsTest, SettingsNameAPooledCastle) {
    const auto settings = loader.Load<GameSettingsDatabase>(catalog, "databases/GameSettings");
    EXPECT_EQ(settings->Title(), "Game Settings");
    ExpectPrefab(settings->CastleSettings().CastlePrefab());
    EXPECT_LE(settings->BuyerSettings().MinSpawnTime(), settings->BuyerSettings().MaxSpawnTime());
    EXPECT_LE(settings->CastleSettings().MinBuildTime(), settings->CastleSettings().MaxBuildTime());
    EXPECT_GT(settings->BeachSettings().MaxWalkCount(), 0);
}

TEST_F(GameDatabasesAssetsTest, ItemsAndProductsNameItemTagsAndPooledTemplates) {
    const auto items = loader.Load<ItemsDatabase>(catalog, "databases/Items");
    EXPECT_EQ(items->Title(), "Items");
    ASSERT_FALSE(items->Items().empty());
    for (const ItemReference& item : items->Items()) {
        ExpectTag(item->ItemTag(), "Items");
        ExpectPrefab(item->GetPrefab());
    }
    const auto products = loader.Load<ProductsDatabase>(catalog, "databases/Products");
    EXPECT_EQ(products->Title(), "ZonesDatabase");
    ASSERT_FALSE(products->Products().empty());
    for (const Product& product : products->Products()) {
        ExpectTag(product.Tag(), "Items");
        ExpectPrefab(product.Prefab());
        ExpectTag(product.Cost().CostTag(), "Items");
    }
}

TEST_F(GameDatabasesAssetsTest, BuildingsAndWorkersNameTheirGroupsAndAreBoughtWithItems) {
    const auto buildings = loader.Load<BuildingsDatabase>(catalog, "databases/Buildings");
    EXPECT_EQ(buildings->Title(), "Buildings");
    ExpectPurchases(*buildings, "Buildings");
    const auto workers = loader.Load<WorkersDatabase>(catalog, "databases/Workers");
    EXPECT_EQ(workers->Title(), "Workers");
    ExpectPurchases(*workers, "Workers");
}

TEST_F(GameDatabasesAssetsTest, TheFourParametersRiseInPriceLevelByLevel) {
    const auto parameters =
        loader.Load<PlayerParametersDatabase>(catalog, "databases/PlayerParameters");
    EXPECT_EQ(parameters->Title(), "Player Parameters");
    ASSERT_EQ(parameters->Parameters().size(), 4u);
    for (const PlayerParameterData& parameter : parameters->Parameters()) {
        ExpectTag(parameter.ParameterTag(), "PlayerParameters");
        EXPECT_FALSE(parameter.ParameterName().empty());
        const auto& levels = parameter.UpgradesData();
        ASSERT_GE(levels.size(), 2u) << parameter.ParameterTag().Name();
        for (std::size_t level = 1; level < levels.size(); ++level) {
            EXPECT_GT(levels[level].Price(), levels[level - 1].Price());
            EXPECT_GT(levels[level].Value(), levels[level - 1].Value());
        }
    }
}

// Pools sized for a level take effect only while its file is open, so each level must name a
// scene file by its key and that file's own name; the first is the scene the game starts in.
TEST_F(GameDatabasesAssetsTest, EveryLevelNamesItsSceneFileAndTheFirstIsTheGameScene) {
    const auto scenes = loader.Load<Gannet::GNScenesDatabase>(catalog, "databases/Scenes");
    ASSERT_FALSE(scenes->Groups().empty());
    for (const Gannet::GNScenesGroupContainer& group : scenes->Groups()) {
        for (const Gannet::GNSceneContainer& level : group.Scenes()) {
            const auto file = catalog.PathOf(level.Scene().ScenePath());
            ASSERT_TRUE(file) << level.Name() << ": no scene file " << level.Scene().ScenePath();
            EXPECT_EQ(engine::ReadJsonFile(*file).at("name"), level.Scene().SceneName());
        }
    }
    const Gannet::GNSceneContainer& first = scenes->Groups().front().Scenes().front();
    EXPECT_EQ(first.Id(), Gannet::Generated::GNScenes::Levels__Level_1().Id());
    EXPECT_EQ(first.Scene().ScenePath(), "scenes/Main");
}

// The icons of items, products and parameters are read only when a pop-up or bubble first shows
// them, so a missing file would go unnoticed until then.
TEST_F(GameDatabasesAssetsTest, EverySpriteTheDatabasesNameIsAPngOfTheAssets) {
    std::set<std::string> sprites;
    for (const std::string& key : catalog.keys()) {
        if (key.starts_with("databases/")) {
            CollectSpriteKeys(engine::ReadJsonFile(*catalog.PathOf(key)), sprites);
        }
    }
    EXPECT_TRUE(sprites.contains("sprites/Icons/Lounger"));
    EXPECT_TRUE(sprites.contains("sprites/Icons/StackCapacity"));
    for (const std::string& sprite : sprites) {
        const auto file = catalog.PathOf(sprite);
        ASSERT_TRUE(file) << "no file for " << sprite;
        EXPECT_EQ(file->extension(), ".png") << sprite;
    }
}

// Tags compare by id: a scene's tag whose id the database lacks matches nothing, so a zone
// naming it would take nothing and let nobody in, without a word.
TEST_F(GameDatabasesAssetsTest, EveryTagTheScenesAndTemplatesNameHasItsIdInTheTagsDatabase) {
    std::map<std::string, std::string> ids;
    for (const Gannet::GNTagsGroupContainer& group : tagsDatabase->Groups()) {
        for (const Gannet::GNTagContainer& tag : group.Tags()) {
            ids[group.Name() + "/" + tag.Name()] = tag.Id();
        }
    }
    std::set<std::string> named;
    for (const std::string& key : catalog.keys()) {
        if (!key.starts_with("scenes/") && !key.starts_with("prefabs/")) {
            continue;
        }
        std::vector<std::pair<std::string, std::string>> identifiers;
        CollectIdentifiers(engine::ReadJsonFile(*catalog.PathOf(key)), identifiers);
        for (const auto& [name, id] : identifiers) {
            // Pooled templates share their names with the tags of what they make.
            if (const auto known = ids.find(name);
                known != ids.end() && !prefabNames.contains(id)) {
                named.insert(name);
                EXPECT_EQ(id, known->second) << key << " names " << name;
            }
        }
    }
    EXPECT_TRUE(named.contains("Player/Player"));
    EXPECT_TRUE(named.contains("Workers/Loungers Cleaner"));
}

}  // namespace
}  // namespace Client
