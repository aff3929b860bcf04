// The guidance's part of the developer commands: SetGuidance, and the "guidance" section of the
// state report.

#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/IGNContainer.h"

#include <nlohmann/json.hpp>

namespace Client {

// Ties the guidance service to the console and the state report. The resolved service is kept in
// guidance_, and both the SetGuidance command and the "guidance" section read it without a null
// test, which holds because neither is registered when it did not resolve. Removal checks the same
// pointer, so it undoes just what was set up.
void DeveloperCommands::RegisterGuidance(Gannet::IGNContainer& container) {
    guidance_ = container.Resolve<GuidanceService>();
    if (!guidance_) {
        return;  // a scene without guidance reports none
    }
    runtime_.console.Register("SetGuidance", "on|off", [this](std::span<const std::string> args) {
        return SetGuidance(args);
    });
    runtime_.state.Set("guidance", [this] { return GuidanceReport(); });
}

void DeveloperCommands::UnregisterGuidance() {
    if (guidance_) {
        runtime_.console.Unregister("SetGuidance");
        runtime_.state.Remove("guidance");
    }
}

// Matches the exact lower-case words, so "On" is refused with a ConsoleError and the service stays
// as it was. The argument count is checked first because args[0] is read straight after.
std::string DeveloperCommands::SetGuidance(std::span<const std::string> args) const {
    ExpectArguments(args, 1);
    if (args[0] != "on" && args[0] != "off") {
        throw engine::ConsoleError("'" + engine::Excerpt(args[0]) + "' is neither on nor off");
    }
    guidance_->SetEnabled(args[0] == "on");
    return args[0] == "on" ? "guidance on" : "guidance off";
}

// Step and target start as JSON null and stay so when there is no current step or the goal has no
// aim, so the keys are present in every report.
nlohmann::json DeveloperCommands::GuidanceReport() const {
    nlohmann::json step = nullptr;
    if (const std::optional<GuidanceStep> current = guidance_->CurrentStep()) {
        step = {{"id", GuidanceService::IdOf(*current)},
                {"text", GuidanceService::TextOf(*current)}};
    }
    const GuidanceGoal& goal = guidance_->goal();
    nlohmann::json target = nullptr;
    if (goal.aim != GuidanceAim::None) {
        const glm::vec3& at = goal.place.position;
        target = {{"kind", GuidanceAimName(goal.aim)},
                  {"target", goal.place.object ? goal.place.object->name() : std::string()},
                  {"position", {at.x, at.y, at.z}}};
    }
    // While guidance is disabled the step is reported as null even if the service still has a
    // current one; the goal and the arrow are reported as they stand.
    return {{"enabled", guidance_->enabled()},
            {"step", guidance_->enabled() ? std::move(step) : nullptr},
            {"goal", std::move(target)},
            {"arrowShown", guidance_->arrowShown()}};
}

}  // namespace Client
