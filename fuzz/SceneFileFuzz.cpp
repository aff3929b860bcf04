// Scene and template files: each input is read as a scene file in a runtime with every component
// type of the game registered and the game's templates at hand for instances, and each root
// built is then copied as the pools and spawners copy a template's root. (A template file is a
// scene file of one root; the reader's check of that is left out, as it would cost a second
// parse.) Everything built is freed at once; the game's templates stay cached across inputs.

#include "Client/RegisterGameComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/SceneFileReader.h"
#include "FuzzSupport.h"

namespace {

struct Fixture {
    Fixture() { Client::RegisterGame(runtime); }

    beach::fuzz::ScratchFolder folder;
    engine::Runtime runtime{{beach::fuzz::AssetsFolder(), 1}};
    engine::SceneFileServices services{runtime.graph, runtime.catalog, runtime.layers,
                                       runtime.templates};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    engine::SceneGraph& graph = fixture.runtime.graph;
    try {
        engine::SceneFileReader reader(fixture.services,
                                       fixture.folder.Write("Input.json", data, size),
                                       engine::SceneFileReader::Kind::Scene);
        reader.BuildAll();
        for (engine::GameObject* root : reader.TakeRoots()) {
            graph.DestroyDetached(graph.CloneDetached(*root));
            graph.DestroyDetached(*root);
        }
    } catch (const engine::AssetError&) {
    }
    return 0;
}
