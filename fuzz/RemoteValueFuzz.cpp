// Remote values: each input is handed to every game database that has a remote key, once as the
// JSON text of its remote override and once as the local remote configuration file the game
// reads with --remote-config, whose entry under the database's key then overrides it.

#include "Client/Databases/GameDatabases.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "FuzzSupport.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Core/GNDatabaseLoader.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Fixture {
    Fixture() : catalog(beach::fuzz::AssetsFolder()) {
        Client::RegisterGameDatabases(loader);
        for (const std::string& key : catalog.keys()) {
            if (key.starts_with("databases/")) {
                auto database = loader.Load(catalog, key);
                if (!database->RemoteKey().empty()) {
                    databases.push_back({key, std::move(database)});
                }
            }
        }
    }

    struct Overridden {
        std::string key;
        std::unique_ptr<Gannet::GNDatabase> database;
    };

    // An override that fails changes nothing, so the database is loaded again only after one
    // that took.
    void Override(Overridden& entry, const std::string& json) {
        try {
            entry.database->UpdateRemoteData(json);
        } catch (const Gannet::GNDataError&) {
            return;
        }
        entry.database = loader.Load(catalog, entry.key);
    }

    engine::AssetCatalog catalog;
    Gannet::GNDatabaseLoader loader;
    std::vector<Overridden> databases;
    beach::fuzz::ScratchFolder folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string text(beach::fuzz::AsText(data, size));
    for (Fixture::Overridden& entry : fixture.databases) {
        fixture.Override(entry, text);
    }
    std::optional<engine::LocalRemoteConfig> config;
    try {
        config =
            engine::LocalRemoteConfig::FromFile(fixture.folder.Write("remote.json", data, size));
    } catch (const engine::RemoteConfigError&) {
        return 0;
    }
    for (Fixture::Overridden& entry : fixture.databases) {
        fixture.Override(entry, config->GetJson(entry.database->RemoteKey(), "{}"));
    }
    return 0;
}
