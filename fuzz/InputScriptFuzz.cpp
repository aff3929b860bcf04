// Input scripts (--input): each input is read as a script file, and its events are replayed into
// an input queue on the default screen.

#include "Engine/Input/InputScript.h"
#include "Engine/Platform/Screen.h"
#include "FuzzSupport.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const beach::fuzz::ScratchFolder folder;
    try {
        engine::InputScript script =
            engine::InputScript::Load(folder.Write("Input.json", data, size));
        engine::InputQueue queue;
        script.PushDue(std::numeric_limits<double>::infinity(), engine::Screen(), queue);
    } catch (const engine::InputScriptError&) {
    }
    return 0;
}
