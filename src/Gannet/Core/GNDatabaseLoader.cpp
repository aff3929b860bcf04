/*
 * Turns an asset key into a filled database object. Load resolves the key to a path, reads the
 * JSON there and hands it to Parse, which picks a factory by the asset's type string, makes an
 * empty object and lets it read the same JSON. The constructor fills the factory table; a class
 * must be in it before an asset naming that class is loaded.
 */
#include "Gannet/Core/GNDatabaseLoader.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Gannet/Events/GNEventsDatabase.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Tags/GNTagsDatabase.h"
#include "Gannet/UI/GNUIDatabase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace Gannet {

GNDatabaseLoader::GNDatabaseLoader() {
    Register<GNTagsDatabase>();
    Register<GNEventsDatabase>();
    Register<GNPoolsDatabase>();
    Register<GNScenesDatabase>();
    Register<GNUIDatabase>();
}

void GNDatabaseLoader::Register(std::string typeName, Factory make) {
    // A taken name leaves the first factory in place, since emplace never overwrites.
    if (!factories_.emplace(typeName, make).second) {
        throw std::logic_error("Database class " + typeName + " is registered twice");
    }
}

std::unique_ptr<GNDatabase> GNDatabaseLoader::Load(const engine::AssetCatalog& catalog,
                                                   std::string_view assetKey) const {
    const auto path = catalog.PathOf(assetKey);
    if (!path) {
        throw GNDataError("cannot load database '" + std::string(assetKey) +
                          "': no asset has this key");
    }
    nlohmann::json asset;
    // Only the read is inside the try, so errors thrown by Parse reach the caller as they are.
    try {
        asset = engine::ReadJsonFile(*path);
    } catch (const engine::AssetError& error) {
        throw GNDataError(error.what());
    }
    return Parse(asset, path->string());
}

std::unique_ptr<GNDatabase> GNDatabaseLoader::Parse(const nlohmann::json& asset,
                                                    std::string_view source) const {
    const auto type = asset.find("type");
    // Calling find on JSON that is not an object yields end(), so an array or a bare number is
    // refused here too.
    if (type == asset.end() || !type->is_string()) {
        throw GNDataError(std::string(source) +
                          ": a data asset needs a \"type\" naming its database class");
    }
    const auto factory = factories_.find(type->get<std::string>());
    if (factory == factories_.end()) {
        throw GNDataError(std::string(source) + ": unknown database type \"" +
                          engine::Excerpt(type->get<std::string>()) + "\"");
    }
    std::unique_ptr<GNDatabase> database = factory->second();
    // If ReadJson throws, the unique_ptr destroys the half-read object.
    database->ReadJson(asset, source);
    return database;
}

void GNDatabaseLoader::ThrowWrongClass(std::string_view assetKey, const GNDatabase& database,
                                       const std::string& expected) {
    throw GNDataError("database '" + std::string(assetKey) + "' is a " + database.TypeName() +
                      ", not a " + expected);
}

}  // namespace Gannet
