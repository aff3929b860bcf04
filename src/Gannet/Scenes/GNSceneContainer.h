#pragma once
// One scene in the scenes database: its name (without the group), id and file.

#include "Gannet/Core/GNTypeContainer.h"
#include "Gannet/Scenes/GNSceneAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

namespace Gannet {

class GNSceneContainer : public GNTypeContainer {
public:
    GNSceneContainer() = default;
    GNSceneContainer(std::string name, std::string id, GNSceneAsset scene)
        : GNTypeContainer(std::move(name), std::move(id)), _scene(std::move(scene)) {}

    const GNSceneAsset& Scene() const { return _scene; }

    /// {"_name", "_id", "_scene"}, after giving the holder an id.
    nlohmann::json ToJson();

private:
    GNSceneAsset _scene;

    friend void from_json(const nlohmann::json& json, GNSceneContainer& container);
};

/// Reads {"_name", "_id", "_scene"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNSceneContainer& container);

}  // namespace Gannet
