#pragma once
// Where a scene's file is: its name and its path (the asset key the scene is loaded by).
// In JSON: {"_sceneName": ..., "_scenePath": ...}.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

namespace Gannet {

class GNSceneAsset {
public:
    GNSceneAsset() = default;
    GNSceneAsset(std::string sceneName, std::string scenePath)
        : _sceneName(std::move(sceneName)), _scenePath(std::move(scenePath)) {}

    const std::string& SceneName() const { return _sceneName; }
    const std::string& ScenePath() const { return _scenePath; }
    /// The path.
    const std::string& ToString() const { return _scenePath; }

    nlohmann::json ToJson() const;

private:
    std::string _sceneName;
    std::string _scenePath;

    friend void from_json(const nlohmann::json& json, GNSceneAsset& asset);
};

/// Reads {"_sceneName", "_scenePath"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNSceneAsset& asset);

}  // namespace Gannet
