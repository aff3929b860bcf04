/*
 * Describes the scene groups to the database framework, both as a stored field and as input for
 * the two generated constants tables.
 */
#include "Gannet/Scenes/GNScenesDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

// Appends two entries, scenes first and then groups, and leaves those already in generationData
// alone.
void GNScenesDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    GNGenerationData scenes{"GNScenes", {"#include \"Gannet/Scenes/GNScene.h\""}, "GNScene", {}};
    GNGenerationData groups{
        "GNScenesGroups", {"#include \"Gannet/Scenes/GNScenesGroup.h\""}, "GNScenesGroup", {}};
    GNAppendGroupItems(scenes.Properties, _groups);
    GNAppendGroups(groups.Properties, _groups);
    generationData.push_back(std::move(scenes));
    generationData.push_back(std::move(groups));
}

void GNScenesDatabase::DescribeFields(GNFieldSet& fields) {
    // The base class describes its own fields first.
    GNDatabase::DescribeFields(fields);
    fields.Field("_groups", _groups);
}

}  // namespace Gannet
