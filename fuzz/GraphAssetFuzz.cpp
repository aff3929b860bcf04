// Graph assets (state machines and behaviour trees): each input is read as a graph file with the
// value types and tasks the game registers.

#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphAssetReader.h"
#include "FuzzSupport.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"

namespace {

struct Fixture {
    Fixture() { Gannet::RegisterGannetGraphTypes(runtime.graphs); }

    beach::fuzz::ScratchFolder folder;
    engine::Runtime runtime{{beach::fuzz::AssetsFolder(), 1}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    engine::graphs::GraphRuntime& graphs = fixture.runtime.graphs;
    try {
        engine::graphs::ReadGraphFile(fixture.folder.Write("Input.json", data, size), "fuzz/Input",
                                      graphs.valueTypes(), graphs.tasks());
    } catch (const engine::AssetError&) {
    }
    return 0;
}
