// The layer collision matrix: each input is read as the settings file "settings/Physics", with
// the layers of the test scenes' settings so that pairs may name layers.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Physics/LayerCollisionMatrix.h"
#include "FuzzSupport.h"

namespace {

struct Fixture {
    beach::fuzz::InputAsset input{"settings/Physics.json"};
    engine::Layers layers{engine::AssetCatalog(BEACH_TEST_DATA_DIR "/scenes")};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fixture.input.Write(data, size);
    try {
        engine::LayerCollisionMatrix::Load(fixture.input.catalog(), fixture.layers);
    } catch (const engine::AssetError&) {
    }
    return 0;
}
