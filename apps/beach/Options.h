#pragma once
// The game's command line: what each option means and how its value is checked.

#include "Client/Views/SimDevice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace beach {

/// What the game opens unless --scene says otherwise: it loads the game scene and goes.
inline constexpr const char* kLoadingScene = "scenes/Loading";
inline constexpr const char* kLoadingSceneName = "Loading";

struct Options {
    bool help = false;
    bool headless = false;
    bool debug = false;
    bool autoplay = false;
    std::string assets;
    std::string scene;
    std::string remoteConfig;     // empty: no remote configuration file
    std::string remoteConfigUrl;  // empty: no remote configuration service
    std::string remoteConfigCa;   // empty: the system's certificate authorities
    std::string save;             // empty: the default save file
    bool resetSave = false;
    std::vector<std::string> exec;  // console commands run after start-up, in order
    std::string stateOut;           // empty: no state dump
    std::string report;             // empty: no balance report
    Client::SimDevice simulateDevice = Client::SimDevice::None;
    std::string input;                // empty: no input script
    std::string screenshot;           // empty: no screenshot (windowed runs only)
    std::int64_t frames = 0;          // 0: the driver's default
    std::int64_t progressFrames = 0;  // headless: a progress line every so many frames; 0: none
    std::uint32_t seed = 1;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string usage;
};

/// Parses the arguments after the program name; throws engine::CommandLineError with a
/// one-line message on any mistake.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace beach
