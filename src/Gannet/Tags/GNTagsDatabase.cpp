/*
 * Produces the constants tables from the groups and tells whether a tag is among them. Both read
 * _groups, which DescribeFields ties to the key of the same name.
 */
#include "Gannet/Tags/GNTagsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

void GNTagsDatabase::Generate(std::vector<GNGenerationData>& generationData) const {
    GNGenerationData tags{"GNTags", {"#include \"Gannet/Tags/GNTag.h\""}, "GNTag", {}};
    GNGenerationData groups{
        "GNTagsGroups", {"#include \"Gannet/Tags/GNTagsGroup.h\""}, "GNTagsGroup", {}};
    GNAppendGroupItems(tags.Properties, _groups);
    GNAppendGroups(groups.Properties, _groups);
    // Appended, so tables already in the list are kept.
    generationData.push_back(std::move(tags));
    generationData.push_back(std::move(groups));
}

bool GNTagsDatabase::Holds(const GNType& tag) const {
    for (const GNTagsGroupContainer& group : _groups) {
        for (const GNTagContainer& candidate : group.Tags()) {
            // Id and full name must both agree: "Cash" in group "Items" is held only as
            // "Items/Cash", and a known id under another name is not held.
            if (candidate.Id() == tag.Id() && group.Name() + "/" + candidate.Name() == tag.Name()) {
                return true;
            }
        }
    }
    return false;
}

void GNTagsDatabase::DescribeFields(GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("_groups", _groups);
}

}  // namespace Gannet
