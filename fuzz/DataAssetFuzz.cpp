// Data assets (the databases): each input is a database file loaded through the asset catalog
// by the loader the context root uses, with the framework's and the game's classes; its "type"
// picks the class, so the seeds of every database keep every class in play.

#include "Client/Databases/GameDatabases.h"
#include "Engine/Assets/AssetCatalog.h"
#include "FuzzSupport.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDatabaseLoader.h"

namespace {

struct Fixture {
    Fixture() { Client::RegisterGameDatabases(loader); }

    beach::fuzz::InputAsset input{"databases/Input.json"};
    Gannet::GNDatabaseLoader loader;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fixture.input.Write(data, size);
    try {
        fixture.loader.Load(fixture.input.catalog(), "databases/Input");
    } catch (const Gannet::GNDataError&) {
    }
    return 0;
}
