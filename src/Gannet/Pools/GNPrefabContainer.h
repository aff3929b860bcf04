#pragma once
// One template in the pools database: its name (without the group), id and pool data.

#include "Gannet/Core/GNTypeContainer.h"
#include "Gannet/Pools/GNSplitPrefabData.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

namespace Gannet {

class GNPrefabContainer : public GNTypeContainer {
public:
    GNPrefabContainer() = default;
    GNPrefabContainer(std::string name, std::string id, GNSplitPrefabData prefabData)
        : GNTypeContainer(std::move(name), std::move(id)), _prefabData(std::move(prefabData)) {}

    const GNSplitPrefabData& PrefabData() const { return _prefabData; }

    /// {"_name", "_id", "_prefabData"}, after giving the holder an id.
    nlohmann::json ToJson();

private:
    GNSplitPrefabData _prefabData;

    friend void from_json(const nlohmann::json& json, GNPrefabContainer& container);
};

/// Reads {"_name", "_id", "_prefabData"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNPrefabContainer& container);

}  // namespace Gannet
