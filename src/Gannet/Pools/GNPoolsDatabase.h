#pragma once
// The pools database: every template the game takes from pools, in groups, with its asset key
// and pool sizes. Its constants table is GNPrefabs (each template as "Group/Template").

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Pools/GNPrefabsGroupContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNPoolsDatabase : public GNDatabase {
    GN_TYPE(GNPoolsDatabase, GNDatabase)
public:
    GNPoolsDatabase() = default;
    explicit GNPoolsDatabase(std::vector<GNPrefabsGroupContainer> groups)
        : _prefabsGroupContainers(std::move(groups)) {}

    std::string Title() const override { return "Pools"; }
    void Generate(std::vector<GNGenerationData>& generationData) const override;

    const std::vector<GNPrefabsGroupContainer>& PrefabsGroupContainers() const {
        return _prefabsGroupContainers;
    }

protected:
    void DescribeFields(GNFieldSet& fields) override;

private:
    std::vector<GNPrefabsGroupContainer> _prefabsGroupContainers;
};

}  // namespace Gannet
