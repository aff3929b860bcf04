// The sound's part of the developer commands: SetMuted, and the "sound" section of the state
// report.

#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Client/Services/SoundService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"

#include <nlohmann/json.hpp>

namespace Client {

// Connects the sound service and the audio device to the developer tools: SetMuted changes the
// service's mute flag, and the "sound" section reports that flag beside the device's state and
// play counts. Both callbacks capture this object, so they are to be unregistered before it goes.
void DeveloperCommands::RegisterSound() {
    runtime_.console.Register("SetMuted", "on|off",
                              [this](std::span<const std::string> args) { return SetMuted(args); });
    runtime_.state.Set("sound", [this] { return SoundReport(); });
}

void DeveloperCommands::UnregisterSound() {
    runtime_.console.Unregister("SetMuted");
    runtime_.state.Remove("sound");
}

std::string DeveloperCommands::SetMuted(std::span<const std::string> args) const {
    ExpectArguments(args, 1);
    // Any other word throws before the service is touched, so a mistyped command leaves the mute
    // flag unchanged.
    if (args[0] != "on" && args[0] != "off") {
        throw engine::ConsoleError("'" + engine::Excerpt(args[0]) + "' is neither on nor off");
    }
    sound_.SetMuted(args[0] == "on");
    return args[0] == "on" ? "sound muted" : "sound on";
}

// Play counts are keyed by effect key, and with no effects "played" is an empty object. "output"
// tells whether the device is open, independently of the mute flag.
nlohmann::json DeveloperCommands::SoundReport() const {
    nlohmann::json played = nlohmann::json::object();
    for (const engine::Audio::Effect& effect : runtime_.audio.effects()) {
        played[effect.key] = effect.plays;
    }
    return {{"muted", sound_.muted()},
            {"output", runtime_.audio.isOpen() ? "open" : "closed"},
            {"played", std::move(played)}};
}

}  // namespace Client
