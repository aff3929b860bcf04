// Materials: each input is read as a material file of a catalog that holds the game's sprites,
// so that texture keys resolve.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Render/Material.h"
#include "FuzzSupport.h"

namespace {

struct Fixture {
    beach::fuzz::ScratchFolder assets{beach::fuzz::AssetsFolder()};
    // The catalog is scanned once, so the input's file is there from the start.
    std::filesystem::path file = assets.Write("materials/Input.json", nullptr, 0);
    engine::AssetCatalog catalog{assets.path()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fixture.assets.Write("materials/Input.json", data, size);
    try {
        engine::Material::Load(fixture.catalog, "materials/Input");
    } catch (const engine::AssetError&) {
    }
    return 0;
}
