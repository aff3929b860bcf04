// The screens' part of the state report (the "screens" section) and the lookup of buttons by
// identifier for input scripts' clicks.

#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/UI/GNUIDatabase.h"
#include "Gannet/UI/IGNUIService.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Client {

namespace {

// Calls `visit(screen, fullName)` for every screen of the database, in its order.
void ForEachScreen(
    const Gannet::GNUIDatabase& database,
    const std::function<void(const Gannet::GNScreenContainer&, const std::string&)>& visit) {
    // Names are built as group/screen, so a screen "Main" in a group "Menu" is visited as
    // "Menu/Main". The visitor returns nothing, so it cannot end the walk early.
    for (const Gannet::GNScreenGroupContainer& group : database.ScreenGroupsContainers()) {
        for (const Gannet::GNScreenContainer& screen : group.ScreenContainers()) {
            visit(screen, group.Name() + "/" + screen.Name());
        }
    }
}

}  // namespace

// Both the UI service and the database are needed: with either absent, neither the section nor the
// button lookup is installed, which is why Screens and LocateButton use the pointers unchecked.
void DeveloperCommands::RegisterScreens(Gannet::IGNContainer& container) {
    ui_ = container.Resolve<Gannet::IGNUIService>();
    uiDatabase_ = container.Resolve<Gannet::GNUIDatabase>();
    if (!ui_ || !uiDatabase_) {
        return;  // a scene without screens reports none
    }
    runtime_.state.Set("screens", [this] { return Screens(); });
    runtime_.buttons = [this](std::string_view name, int index) {
        return LocateButton(name, index);
    };
}

// Clearing the lookup matters as much as removing the section, as both callbacks hold this object.
void DeveloperCommands::UnregisterScreens() {
    runtime_.state.Remove("screens");
    runtime_.buttons = nullptr;
}

// Starts as an object so that a database without screens reports {} rather than null. Entries are
// keyed by full name, so two screens sharing one would leave the later state.
nlohmann::json DeveloperCommands::Screens() const {
    nlohmann::json report = nlohmann::json::object();
    ForEachScreen(
        *uiDatabase_, [&](const Gannet::GNScreenContainer& screen, const std::string& name) {
            report[name] =
                Gannet::GNScreenStateName(ui_->GetScreenState(Gannet::GNScreen(screen.Id(), name)));
        });
    return report;
}

// Takes the full group/screen/button name and returns the centre of the matching widget, or
// nothing when no name matches or the UI service gives no widget for that index.
std::optional<glm::vec2> DeveloperCommands::LocateButton(std::string_view name, int index) const {
    std::optional<glm::vec2> found;
    ForEachScreen(*uiDatabase_,
                  [&](const Gannet::GNScreenContainer& screen, const std::string& screenName) {
                      for (const Gannet::GNButtonContainer& button : screen.ButtonContainers()) {
                          const std::string buttonName = screenName + "/" + button.Name();
                          // Once a position is found the remaining buttons are passed over, so the
                          // first match in database order wins. A match without a widget does not
                          // set it, and the search goes on.
                          if (found || buttonName != name) {
                              continue;
                          }
                          const engine::ui::RectTransform* widget =
                              ui_->GetButton(Gannet::GNButton(button.Id(), buttonName), index);
                          if (widget) {
                              glm::vec2 corners[4];
                              widget->GetWorldCorners(corners);
                              // The midpoint of two opposite corners is the centre: (10, 20) and
                              // (110, 60) give (60, 40).
                              found = (corners[0] + corners[2]) * 0.5f;
                          }
                      }
                  });
    return found;
}

}  // namespace Client
