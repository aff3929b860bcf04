#pragma once
// One group of the tags database: its name, id and tags in order.

#include "Gannet/Core/GNTypeContainer.h"
#include "Gannet/Tags/GNTagContainer.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNTagsGroupContainer : public GNTypeContainer {
public:
    GNTagsGroupContainer() = default;
    GNTagsGroupContainer(std::string name, std::string id, std::vector<GNTagContainer> tags)
        : GNTypeContainer(std::move(name), std::move(id)), _tags(std::move(tags)) {}

    const std::vector<GNTagContainer>& Tags() const { return _tags; }

    /// {"_name", "_id", "_tags"}, after giving the group and its tags their ids.
    nlohmann::json ToJson();

private:
    std::vector<GNTagContainer> _tags;

    friend void from_json(const nlohmann::json& json, GNTagsGroupContainer& container);
};

/// Reads {"_name", "_id", "_tags"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNTagsGroupContainer& container);

}  // namespace Gannet
