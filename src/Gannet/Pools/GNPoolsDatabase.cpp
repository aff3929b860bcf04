/*
 * Describes the prefab groups as a data field and turns them into the GNPrefabs constants table.
 */
#include "Gannet/Pools/GNPoolsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

void GNPoolsDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    // Filled locally and appended last, so a failure while collecting items adds no half-made
    // table.
    GNGenerationData prefabs{"GNPrefabs", {"#include \"Gannet/Pools/GNPrefab.h\""}, "GNPrefab", {}};
    GNAppendGroupItems(prefabs.Properties, _prefabsGroupContainers);
    generationData.push_back(std::move(prefabs));
}

void GNPoolsDatabase::DescribeFields(GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("_prefabsGroupContainers", _prefabsGroupContainers);
}

}  // namespace Gannet
