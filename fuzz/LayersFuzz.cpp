// Layer names: each input is read as the settings file "settings/Layers".

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static beach::fuzz::InputAsset input("settings/Layers.json");
    input.Write(data, size);
    try {
        engine::Layers layers(input.catalog());
    } catch (const engine::AssetError&) {
    }
    return 0;
}
