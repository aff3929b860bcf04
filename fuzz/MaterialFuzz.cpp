// Materials: each input is read as a material file of a catalog that holds the game's sprites,
// so that texture keys resolve.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Render/Material.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static beach::fuzz::InputAsset input("materials/Input.json", beach::fuzz::AssetsFolder());
    input.Write(data, size);
    try {
        engine::Material::Load(input.catalog(), "materials/Input");
    } catch (const engine::AssetError&) {
    }
    return 0;
}
