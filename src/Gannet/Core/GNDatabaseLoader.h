#pragma once
// Loads data assets: the file of an asset key is read through the asset catalog and its
// "type" picks the database class from a table of registered classes. The framework's five
// databases are registered from the start; the game registers its own with one line each:
//
//     loader.Register<ItemsDatabase>();
//
// Every failure is a GNDataError whose one-line message names the file (or the key).

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDatabase.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class AssetCatalog;
}

namespace Gannet {

class GNDatabaseLoader {
public:
    /// A loader that knows the tags, events, pools, scenes and UI databases.
    GNDatabaseLoader();

    /// Adds T under its class name without namespaces. Throws std::logic_error when a class
    /// of that name is already registered.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<GNDatabase, T>, "only databases are loaded here");
        Register(GNDatabase::TypeNameOf(T::GNStaticType()),
                 [] { return std::unique_ptr<GNDatabase>(new T()); });
    }

    /// The database in the file of `assetKey` ("databases/Tags").
    std::unique_ptr<GNDatabase> Load(const engine::AssetCatalog& catalog,
                                     std::string_view assetKey) const;
    /// As Load, and the file must hold a T.
    template <class T>
    std::unique_ptr<T> Load(const engine::AssetCatalog& catalog, std::string_view assetKey) const {
        std::unique_ptr<GNDatabase> database = Load(catalog, assetKey);
        if (dynamic_cast<T*>(database.get()) == nullptr) {
            ThrowWrongClass(assetKey, *database, GNDatabase::TypeNameOf(T::GNStaticType()));
        }
        return std::unique_ptr<T>(static_cast<T*>(database.release()));
    }
    /// The database an asset file's contents describe; `source` names the file in errors.
    std::unique_ptr<GNDatabase> Parse(const nlohmann::json& asset, std::string_view source) const;

private:
    using Factory = std::unique_ptr<GNDatabase> (*)();

    void Register(std::string typeName, Factory make);
    [[noreturn]] static void ThrowWrongClass(std::string_view assetKey, const GNDatabase& database,
                                             const std::string& expected);

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace Gannet
