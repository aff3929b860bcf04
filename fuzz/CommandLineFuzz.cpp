// The game's command line: each input is a list of arguments, separated by NUL bytes as in
// argv, parsed by the game's options.

#include "Engine/App/CommandLine.h"
#include "FuzzSupport.h"
#include "Options.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view text = beach::fuzz::AsText(data, size);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\0'), text.size());
        args.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    try {
        beach::ParseOptions(args);
    } catch (const engine::CommandLineError&) {
    }
    return 0;
}
