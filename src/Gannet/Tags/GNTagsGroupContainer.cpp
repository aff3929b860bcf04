/*
 * Writes and reads a group as its base fields plus the tags under "_tags".
 */
#include "Gannet/Tags/GNTagsGroupContainer.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNTagsGroupContainer::ToJson() {
    nlohmann::json json = GNTypeContainer::ToJson();
    json["_tags"] = GNToJson(_tags);
    return json;
}

void from_json(const nlohmann::json& json, GNTagsGroupContainer& container) {
    // Assigns the base part only; the tags are filled by the next read.
    static_cast<GNTypeContainer&>(container) = GNReadTypeContainer(json, {"_tags"});
    GNReadKey(json, "_tags", container._tags);
}

}  // namespace Gannet
