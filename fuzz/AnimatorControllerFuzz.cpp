// Animator controllers: each input is read as a controller file.

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Assets/AssetError.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const beach::fuzz::ScratchFolder folder;
    try {
        engine::ReadAnimatorControllerFile(folder.Write("Input.json", data, size), "fuzz/Input");
    } catch (const engine::AssetError&) {
    }
    return 0;
}
