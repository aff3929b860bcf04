#pragma once
// A template's pool sizes for one scene, used instead of the template's own when
// CustomSettings is set. In JSON the scene is an identifier holder {"_name", "_id"}.

#include "Gannet/Scenes/GNScene.h"

#include <nlohmann/json_fwd.hpp>

#include <utility>

namespace Gannet {

class GNPoolSceneData {
public:
    GNPoolSceneData() = default;
    GNPoolSceneData(GNScene scene, bool customSettings, int maxPoolSize, int defaultCapacity,
                    int spawnOnInitCount)
        : _scene(std::move(scene)),
          _customSettings(customSettings),
          _maxPoolSize(maxPoolSize),
          _defaultCapacity(defaultCapacity),
          _spawnOnInitCount(spawnOnInitCount) {}

    const GNScene& Scene() const { return _scene; }
    bool CustomSettings() const { return _customSettings; }
    int MaxPoolSize() const { return _maxPoolSize; }
    int DefaultCapacity() const { return _defaultCapacity; }
    int SpawnOnInitCount() const { return _spawnOnInitCount; }

    nlohmann::json ToJson() const;

private:
    GNScene _scene{{}, {}};  // none until set
    bool _customSettings = false;
    int _maxPoolSize = 10;
    int _defaultCapacity = 10;
    int _spawnOnInitCount = 0;

    friend void from_json(const nlohmann::json& json, GNPoolSceneData& data);
};

/// Reads {"_scene", "_customSettings", "_maxPoolSize", "_defaultCapacity",
/// "_spawnOnInitCount"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNPoolSceneData& data);

}  // namespace Gannet
