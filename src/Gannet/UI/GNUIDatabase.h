#pragma once
// The UI database: the game's screens in groups, each with its buttons and toggles. Its
// constants tables are GNScreens ("Group/Screen"), GNButtons and GNToggles
// ("Group/Screen/Widget").

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/UI/GNScreenGroupContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNUIDatabase : public GNDatabase {
    GN_TYPE(GNUIDatabase, GNDatabase)
public:
    GNUIDatabase() = default;
    explicit GNUIDatabase(std::vector<GNScreenGroupContainer> groups)
        : screenGroupsContainers(std::move(groups)) {}

    std::string Title() const override { return "UI"; }
    void Generate(std::vector<GNGenerationData>& generationData) const override;

    const std::vector<GNScreenGroupContainer>& ScreenGroupsContainers() const {
        return screenGroupsContainers;
    }

protected:
    void DescribeFields(GNFieldSet& fields) override;

private:
    std::vector<GNScreenGroupContainer> screenGroupsContainers;
};

}  // namespace Gannet
