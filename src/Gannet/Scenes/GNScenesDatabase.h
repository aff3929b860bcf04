#pragma once
// The scenes database: the game's level scenes in groups, each with its file. Its constants
// tables are GNScenes (each scene as "Group/Scene") and GNScenesGroups (each group by name).

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Scenes/GNScenesGroupContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNScenesDatabase : public GNDatabase {
    GN_TYPE(GNScenesDatabase, GNDatabase)
public:
    GNScenesDatabase() = default;
    explicit GNScenesDatabase(std::vector<GNScenesGroupContainer> groups)
        : _groups(std::move(groups)) {}

    std::string Title() const override { return "Scenes"; }
    void Generate(std::vector<GNGenerationData>& generationData) const override;

    const std::vector<GNScenesGroupContainer>& Groups() const { return _groups; }

protected:
    void DescribeFields(GNFieldSet& fields) override;

private:
    std::vector<GNScenesGroupContainer> _groups;
};

}  // namespace Gannet
