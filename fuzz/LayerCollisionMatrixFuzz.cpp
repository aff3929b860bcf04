// The layer collision matrix: each input is read as the settings file "settings/Physics", with
// the layers of the test scenes' settings so that pairs may name layers.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Physics/LayerCollisionMatrix.h"
#include "FuzzSupport.h"

namespace {

struct Fixture {
    beach::fuzz::ScratchFolder assets;
    // The catalog is scanned once, so the input's file is there from the start.
    std::filesystem::path file = assets.Write("settings/Physics.json", nullptr, 0);
    engine::AssetCatalog catalog{assets.path()};
    engine::Layers layers{engine::AssetCatalog(BEACH_TEST_DATA_DIR "/scenes")};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fixture.assets.Write("settings/Physics.json", data, size);
    try {
        engine::LayerCollisionMatrix::Load(fixture.catalog, fixture.layers);
    } catch (const engine::AssetError&) {
    }
    return 0;
}
