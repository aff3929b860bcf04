/*
 * Flattens the tree of groups, screens and widgets into three tables that pair an id with a
 * slash-separated path, and describes the groups as a field of the database.
 */
#include "Gannet/UI/GNUIDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

void GNUIDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    GNGenerationData screens{"GNScreens", {"#include \"Gannet/UI/GNScreen.h\""}, "GNScreen", {}};
    GNGenerationData buttons{"GNButtons", {"#include \"Gannet/UI/GNButton.h\""}, "GNButton", {}};
    GNGenerationData toggles{"GNToggles", {"#include \"Gannet/UI/GNToggle.h\""}, "GNToggle", {}};
    for (const GNScreenGroupContainer& group : screenGroupsContainers) {
        for (const GNScreenContainer& screen : group.ScreenContainers()) {
            // Group "PopUps" and screen "Upgrade Player" give "PopUps/Upgrade Player"; its button
            // "Close" then becomes "PopUps/Upgrade Player/Close".
            const std::string screenName = group.Name() + "/" + screen.Name();
            screens.Properties.emplace_back(screen.Id(), screenName);
            for (const GNButtonContainer& button : screen.ButtonContainers()) {
                buttons.Properties.emplace_back(button.Id(), screenName + "/" + button.Name());
            }
            for (const GNToggleContainer& toggle : screen.ToggleContainers()) {
                toggles.Properties.emplace_back(toggle.Id(), screenName + "/" + toggle.Name());
            }
        }
    }
    // Appends to the caller's list and keeps what it already holds. A table without entries is
    // added too, so a database with no toggles still yields GNToggles.
    generationData.push_back(std::move(screens));
    generationData.push_back(std::move(buttons));
    generationData.push_back(std::move(toggles));
}

void GNUIDatabase::DescribeFields(GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("screenGroupsContainers", screenGroupsContainers);
}

}  // namespace Gannet
