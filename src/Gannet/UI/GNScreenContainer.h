#pragma once
// One screen in the UI database: its name (without the group), id, buttons and toggles.

#include "Gannet/Core/GNTypeContainer.h"
#include "Gannet/UI/GNButtonContainer.h"
#include "Gannet/UI/GNToggleContainer.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNScreenContainer : public GNTypeContainer {
public:
    GNScreenContainer() = default;
    GNScreenContainer(std::string name, std::string id, std::vector<GNButtonContainer> buttons,
                      std::vector<GNToggleContainer> toggles)
        : GNTypeContainer(std::move(name), std::move(id)),
          buttonContainers(std::move(buttons)),
          toggleContainers(std::move(toggles)) {}

    const std::vector<GNButtonContainer>& ButtonContainers() const { return buttonContainers; }
    const std::vector<GNToggleContainer>& ToggleContainers() const { return toggleContainers; }

    /// {"_name", "_id", "buttonContainers", "toggleContainers"}, after giving the screen and
    /// its widgets their ids.
    nlohmann::json ToJson();

private:
    std::vector<GNButtonContainer> buttonContainers;
    std::vector<GNToggleContainer> toggleContainers;

    friend void from_json(const nlohmann::json& json, GNScreenContainer& container);
};

/// Reads {"_name", "_id", "buttonContainers", "toggleContainers"}; any other key is a
/// GNDataError.
void from_json(const nlohmann::json& json, GNScreenContainer& container);

}  // namespace Gannet
