// Layer names: each input is read as the settings file "settings/Layers".

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "FuzzSupport.h"

namespace {

struct Fixture {
    beach::fuzz::ScratchFolder assets;
    // The catalog is scanned once, so the input's file is there from the start.
    std::filesystem::path file = assets.Write("settings/Layers.json", nullptr, 0);
    engine::AssetCatalog catalog{assets.path()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fixture.assets.Write("settings/Layers.json", data, size);
    try {
        engine::Layers layers(fixture.catalog);
    } catch (const engine::AssetError&) {
    }
    return 0;
}
