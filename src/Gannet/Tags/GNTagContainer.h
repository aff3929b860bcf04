#pragma once
// One tag in the tags database; its _name is the tag's own name, without the group.

#include "Gannet/Core/GNTypeContainer.h"

#include <nlohmann/json_fwd.hpp>

namespace Gannet {

class GNTagContainer : public GNTypeContainer {
public:
    using GNTypeContainer::GNTypeContainer;
};

/// Reads {"_name", "_id"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNTagContainer& container);

}  // namespace Gannet
