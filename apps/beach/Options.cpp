#include "Options.h"

#include <cmath>
#include <regex>

#include "Engine/App/CommandLine.h"

namespace beach {

namespace {

constexpr double kFrameRate = 60.0;

engine::CommandLine Declare() {
    engine::CommandLine line;
    line.Flag("--help", "print this help and exit")
        .Flag("--headless", "run without a window, frames back to back at 1/60 s each")
        .Value("--scene", "PATH", "the scene to load: an asset key (scenes/Sample) or a file")
        .Value("--frames", "N", "stop after N frames (headless: 600 unless given)")
        .Value("--seconds", "S", "stop after S simulated seconds (60 frames a second)")
        .Value("--seed", "N", "seed of the random numbers (default 1)")
        .Value("--window", "WxH", "window size, or the virtual screen when headless (1280x720)")
        .Value("--assets", "DIR", "the assets folder (default: the one built with the game)")
        .Flag("--debug", "print the debug log");
    return line;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    engine::CommandLine line = Declare();
    line.Parse(args);

    Options options;
    options.usage = line.Usage("beach", "A beach to run: cash, loungers, visitors and sand.");
    options.help = line.Has("--help");
    options.headless = line.Has("--headless");
    options.debug = line.Has("--debug");
    options.assets = line.Get("--assets").value_or(BEACH_ASSETS_DIR);
    options.scene = line.Get("--scene").value_or("scenes/Sample");
    options.seed = static_cast<std::uint32_t>(line.GetInt("--seed", 1, 0, 4294967295LL));
    if (line.Has("--frames") && line.Has("--seconds")) {
        throw engine::CommandLineError("--frames and --seconds cannot be given together");
    }
    options.frames = line.GetInt("--frames", 0, 1, 1'000'000'000);
    if (line.Has("--seconds")) {
        options.frames = static_cast<std::int64_t>(
            std::ceil(line.GetNumber("--seconds", 0, 1.0 / kFrameRate, 1e7) * kFrameRate - 1e-9));
    }
    if (auto window = line.Get("--window")) {
        std::smatch match;
        if (!std::regex_match(*window, match, std::regex(R"(([1-9]\d{1,4})x([1-9]\d{1,4}))"))) {
            throw engine::CommandLineError("--window: expected WIDTHxHEIGHT such as 1280x720, got '" +
                                           *window + "'");
        }
        options.windowWidth = std::stoi(match[1]);
        options.windowHeight = std::stoi(match[2]);
    }
    return options;
}

}  // namespace beach
