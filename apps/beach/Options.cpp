/*
 * Turns the program's arguments into a checked Options value or throws engine::CommandLineError on
 * the first mistake it meets. Declare lists the accepted options, the parser reads the arguments
 * against that list, and ParseOptions then takes the values out one by one, filling in defaults
 * and refusing options that exclude each other. Small helpers check the values with a syntax of
 * their own: window sizes, file paths and the service address. Times given in seconds leave here
 * as frame counts, so the drivers deal in frames alone.
 */
#include "Options.h"

#include "Engine/App/CommandLine.h"
#include "Engine/Core/Excerpt.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace beach {

namespace {

// Turns --seconds and --progress into frames. The help texts below promise the same rate, so they
// change together with this.
constexpr double kFrameRate = 60.0;

// A name read in ParseOptions has to be declared here with the same spelling and kind: Flag for
// options read by their presence, Value for those with an argument. The defaults in the help texts
// are only words; the values themselves are set in ParseOptions, in Options and in RunHeadless.
engine::CommandLine Declare() {
    engine::CommandLine line;
    line.Flag("--help", "print this help and exit")
        .Flag("--headless", "run without a window, frames back to back at 1/60 s each")
        .Value("--scene", "PATH",
               "the scene to load: an asset key or a file (default scenes/Loading, which loads "
               "the beach)")
        .Value("--frames", "N", "stop after N frames (headless: 600 unless given)")
        .Value("--seconds", "S", "stop after S simulated seconds (60 frames a second)")
        .Value("--progress", "S",
               "headless: print a line every S simulated seconds (objects alive, memory)")
        .Value("--seed", "N", "seed of the random numbers (default 1)")
        .Value("--window", "WxH", "window size, or the virtual screen when headless (1280x720)")
        .Value("--assets", "DIR", "the assets folder (default: the one built with the game)")
        .Value("--remote-config", "FILE",
               "a JSON object file standing in for the remote configuration")
        .Value("--remote-config-url", "URL",
               "the remote configuration service, https:// only (default: none, offline)")
        .Value("--remote-config-ca", "FILE",
               "certificate authorities (PEM) to trust for the service instead of the system's")
        .Flag("--debug", "print the debug log, also in a release build")
        .Flag("--autoplay", "let the autopilot play, through the joystick as a player would")
        .Value("--save", "PATH",
               "the save file (default $XDG_DATA_HOME/beach/save.db, or ~/.local/share/...)")
        .Flag("--reset-save", "start from an empty save")
        .Value("--exec", "COMMAND", "a developer console command run after start-up", true)
        .Value("--state-out", "PATH", "write the game's state as JSON there when the run ends")
        .Value("--report", "PATH",
               "write the balance report as JSON there when the run ends, and its plot beside it "
               "(PATH with .svg)")
        .Value("--input", "FILE", "a timed script of pointer and key events to replay (JSON)")
        .Value("--screenshot", "PATH", "write a PNG of the last frame there (windowed only)")
        .Value("--simulate-device", "NAME",
               "fit the interface to a phone's safe area: iPhoneX, iPhoneXsMax, Pixel3XL_LSL, "
               "Pixel3XL_LSR");
    return line;
}

// "1280x720": two whole numbers from 16 to 16384.
std::pair<int, int> ParseWindowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // The end check stands before the dereference, so only a character of the text is read: "1280"
    // stops at the end and is refused there.
    bool valid = widthError == std::errc() && afterWidth != end && *afterWidth == 'x';
    if (valid) {
        // For "1280x" the range left is empty, which from_chars reports as an error.
        auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
        // Nothing may follow the height: "1280x720p" stops at the p and is refused.
        valid = heightError == std::errc() && afterHeight == end;
    }
    // The lower bound also catches negative numbers, which from_chars accepts: "-5x720" parses as
    // -5 and 720. A number too large for an int has already failed as out of range.
    if (!valid || width < 16 || height < 16 || width > 16384 || height > 16384) {
        throw engine::CommandLineError(
            "--window: expected WIDTHxHEIGHT from 16x16 to 16384x16384, such as 1280x720, got '" +
            engine::Excerpt(text) + "'");
    }
    return {width, height};
}

// A file option's value. An empty one is a mistake rather than "no file": for --save it would
// quietly be the player's real save.
std::string FilePath(const engine::CommandLine& line, const std::string& name) {
    const std::optional<std::string> value = line.Get(name);
    if (value && value->empty()) {
        throw engine::CommandLineError(name + ": expected a file path");
    }
    // Since an empty value has thrown by now, an empty result means that the option was not given,
    // which is how the fields of Options read it.
    return value.value_or("");
}

// The service's base address: https only, since the answer overrides the game's data, and
// without the trailing slash the request paths add.
std::string ServiceUrl(const engine::CommandLine& line) {
    std::string url = line.Get("--remote-config-url").value_or("");
    if (line.Has("--remote-config-url") &&
        (!url.starts_with("https://") || url.size() == std::string_view("https://").size())) {
        throw engine::CommandLineError("--remote-config-url: expected an https:// address, got '" +
                                       engine::Excerpt(url) + "'");
    }
    // Takes off every trailing slash, not just one: a path ending in "cfg//" is left ending in
    // "cfg". An empty url skips the loop.
    while (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

}  // namespace

// The checks run in the order written here, so of several mistakes the first met below is
// reported, not the first typed. --help does not cut them short: a mistake beside it still throws.
Options ParseOptions(const std::vector<std::string>& args) {
    engine::CommandLine line = Declare();
    line.Parse(args);

    Options options;
    options.usage = line.Usage("beach", "A beach to run: cash, loungers, visitors and sand.");
    options.help = line.Has("--help");
    options.headless = line.Has("--headless");
    options.debug = line.Has("--debug");
    options.autoplay = line.Has("--autoplay");
    // BEACH_ASSETS_DIR is a macro, so the default folder is fixed when the game is compiled.
    options.assets = line.Get("--assets").value_or(BEACH_ASSETS_DIR);
    options.scene = line.Get("--scene").value_or(kLoadingScene);
    options.remoteConfig = FilePath(line, "--remote-config");
    options.remoteConfigUrl = ServiceUrl(line);
    options.remoteConfigCa = FilePath(line, "--remote-config-ca");
    if (!options.remoteConfig.empty() && !options.remoteConfigUrl.empty()) {
        throw engine::CommandLineError(
            "--remote-config and --remote-config-url cannot be given together");
    }
    options.save = FilePath(line, "--save");
    options.resetSave = line.Has("--reset-save");
    options.exec = line.GetAll("--exec");
    options.stateOut = FilePath(line, "--state-out");
    options.report = FilePath(line, "--report");
    // WriteReport puts the plot at this path with its extension replaced by .svg, so a report
    // named out.svg would be overwritten by its own plot. An empty path has no extension and
    // passes.
    if (std::filesystem::path(options.report).extension() == ".svg") {
        throw engine::CommandLineError(
            "--report: PATH names the JSON report; its plot goes "
            "beside it with .svg");
    }
    if (auto device = line.Get("--simulate-device")) {
        // The error changes its type here because main catches only CommandLineError around
        // ParseOptions.
        try {
            options.simulateDevice = Client::ParseSimDevice(*device);
        } catch (const std::invalid_argument& error) {
            throw engine::CommandLineError(std::string("--simulate-device: ") + error.what());
        }
    }
    options.input = FilePath(line, "--input");
    options.screenshot = FilePath(line, "--screenshot");
    if (options.headless && !options.screenshot.empty()) {
        throw engine::CommandLineError("--screenshot needs the window: leave out --headless");
    }
    // The upper bound is the largest std::uint32_t, so the cast keeps a seed within the bounds
    // unchanged.
    options.seed = static_cast<std::uint32_t>(line.GetInt("--seed", 1, 0, 4294967295LL));
    // Both end up in options.frames, and the seconds, assigned last, would silently win.
    if (line.Has("--frames") && line.Has("--seconds")) {
        throw engine::CommandLineError("--frames and --seconds cannot be given together");
    }
    // The default 0 lies outside the bounds of 1 to a billion, so it can stand for "not given";
    // RunHeadless turns it into 600 frames.
    options.frames = line.GetInt("--frames", 0, 1, 1'000'000'000);
    if (line.Has("--seconds")) {
        // Rounded up, so that the run covers the whole time: 0.26 s is 15.6 frames and gives 16.
        // The 1e-9 taken off first absorbs rounding errors: a product of 6.000000000000001 gives 6
        // frames, not 7. The lower bound of 1/60 s still gives one frame.
        options.frames = static_cast<std::int64_t>(
            std::ceil(line.GetNumber("--seconds", 0, 1.0 / kFrameRate, 1e7) * kFrameRate - 1e-9));
    }
    if (line.Has("--progress")) {
        // Only RunHeadless reads progressFrames; a windowed run would ignore it without a word.
        if (!options.headless) {
            throw engine::CommandLineError("--progress is for headless runs: add --headless");
        }
        // Becomes the stretch length of RunStretches: 2.5 s gives 150 frames.
        options.progressFrames = static_cast<std::int64_t>(
            std::ceil(line.GetNumber("--progress", 0, 1.0, 1e7) * kFrameRate - 1e-9));
    }
    if (auto window = line.Get("--window")) {
        std::tie(options.windowWidth, options.windowHeight) = ParseWindowSize(*window);
    }
    return options;
}

}  // namespace beach
