#include "Gannet/Tags/GNTagsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

void GNTagsDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    GNGenerationData tags{"GNTags", {"#include \"Gannet/Tags/GNTag.h\""}, "GNTag", {}};
    GNGenerationData groups{
        "GNTagsGroups", {"#include \"Gannet/Tags/GNTagsGroup.h\""}, "GNTagsGroup", {}};
    for (const GNTagsGroupContainer& group : _groups) {
        for (const GNTagContainer& tag : group.Tags()) {
            tags.Properties.emplace_back(tag.Id(), group.Name() + "/" + tag.Name());
        }
        groups.Properties.emplace_back(group.Id(), group.Name());
    }
    generationData.push_back(std::move(tags));
    generationData.push_back(std::move(groups));
}

void GNTagsDatabase::DescribeFields(GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("_groups", _groups);
}

}  // namespace Gannet
