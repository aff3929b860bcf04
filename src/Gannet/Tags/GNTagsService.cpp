/*
 * Init flattens the database into a list of groups with fully named tags, and the lookups walk
 * that list in order. Name and id lookups share FindTag, while the group lookup relies on HasTag
 * and its wildcard rule. Results point into the list, so running Init again invalidates them.
 */
#include "Gannet/Tags/GNTagsService.h"

#include "Gannet/Tags/GNTagMatching.h"

#include <algorithm>

namespace Gannet {

void GNTagsService::Init(GNTagsDatabase* database) {
    _database = database;
    // Cleared before the null test, so a null database also drops the tags of an earlier Init.
    _tagsMap.clear();
    if (_database == nullptr) {
        return;
    }
    for (const GNTagsGroupContainer& groupContainer : _database->Groups()) {
        std::vector<GNTag> tags;
        tags.reserve(groupContainer.Tags().size());
        for (const GNTagContainer& tag : groupContainer.Tags()) {
            tags.emplace_back(tag.Id(), groupContainer.Name() + "/" + tag.Name());
        }
        GNTagsGroup group(groupContainer.Id(), groupContainer.Name());
        const auto existing =
            std::find_if(_tagsMap.begin(), _tagsMap.end(),
                         [&group](const auto& entry) { return entry.first == group; });
        if (existing != _tagsMap.end()) {
            // Only the tags are replaced; the entry keeps its position and the group name it was
            // first added with.
            existing->second = std::move(tags);
        } else {
            _tagsMap.emplace_back(std::move(group), std::move(tags));
        }
    }
}

template <class Predicate>
const GNTag* GNTagsService::FindTag(Predicate matches) const {
    for (const auto& [group, tags] : _tagsMap) {
        const auto tag = std::find_if(tags.begin(), tags.end(), matches);
        if (tag != tags.end()) {
            return &*tag;
        }
    }
    return nullptr;
}

const GNTag* GNTagsService::GetGNTagByName(std::string_view name) const {
    return FindTag([name](const GNTag& tag) { return tag.Name() == name; });
}

const GNTag* GNTagsService::GetGNTagByID(std::string_view id) const {
    return FindTag([id](const GNTag& tag) { return tag.Id() == id; });
}

const GNTagsGroup* GNTagsService::GetGNTagsGroup(const GNTag& tag) const {
    for (const auto& [group, tags] : _tagsMap) {
        // An empty tag list matches any tag, so an empty group ahead of the one holding the tag is
        // returned instead.
        if (HasTag(&tags, &tag)) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace Gannet
