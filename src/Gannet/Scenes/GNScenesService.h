#pragma once
// The scenes service: takes the level scenes and their files from the scenes database when the
// container injects it (Init), and loads and unloads them through the engine's scene manager
// (see IGNScenesService for the contract). Bound under IGNScenesService by the context root.
//
// A scene goes: available -> loading -> loaded -> unloading -> available. The engine scene of a
// loaded scene is kept by handle, so a scene unloaded by other means is never touched again: it
// stays loaded for the service, GetScene gives null and UnloadScene does nothing.

#include "Engine/Assets/SceneLoadOperation.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Scenes/IGNScenesService.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneGraph;
class SceneManager;
}  // namespace engine

namespace Gannet {

class GNScenesService : public IGNScenesService {
    GN_TYPE(GNScenesService, IGNScenesService)
public:
    /// Loads through `scenes` into `graph`; both must outlive every operation started.
    GNScenesService(engine::SceneManager& scenes, engine::SceneGraph& graph);

    /// Takes every group of `database`, in order, each scene named by its bare name (without
    /// its group) with its file's path. A null database leaves the service without scenes.
    void Init(GNScenesDatabase* database);

    static void DescribeInjection(GNInjection<GNScenesService>& injection) {
        injection.Method(&GNScenesService::Init);
    }

    Notification& OnSceneLoad() override { return _onSceneLoad; }
    Notification& OnSceneUnload() override { return _onSceneUnload; }
    Notification& OnSceneLoaded() override { return _onSceneLoaded; }
    Notification& OnSceneUnloaded() override { return _onSceneUnloaded; }

    bool IsLoading(const GNScene& scene) const override;
    bool IsLoading() const override { return !_loadingScenes.empty(); }
    bool IsLoaded(const GNScene& scene) const override { return _loadedScenes.contains(scene); }
    const std::vector<GNScene>& GetGNScenes(const GNScenesGroup& scenesGroup) const override;
    bool GetActiveScene(GNScene& scene) const override;
    engine::Scene* GetScene(const GNScene& scene) const override;

    bool LoadScene(const GNScene& scene, bool setActive, LoadCallback loadCallback) override;
    bool UnloadScene(const GNScene& scene, UnloadCallback unloadCallback) override;
    bool ReloadScene(const GNScene& scene, UnloadCallback unloadCallback,
                     LoadCallback loadCallback) override;

private:
    // The loaded scene's engine scene, when a request to unload it can be taken. Requests are
    // carried out with the service's own identifiers, so handlers see the bare names.
    engine::Scene* UnloadableScene(const GNScene& scene) const;
    void StartLoad(const GNScene& scene, const std::string& path, bool setActive,
                   LoadCallback loadCallback);
    void FinishLoad(const GNScene& scene, engine::Scene* loaded, bool setActive,
                    const LoadCallback& loadCallback);
    // `then` runs after the unload's callback and notification (a reload's load).
    void StartUnload(const GNScene& scene, engine::Scene& loaded, UnloadCallback unloadCallback,
                     std::function<void()> then);
    void FinishUnload(const GNScene& scene, const UnloadCallback& unloadCallback);
    void StopLoading(const GNScene& scene);

    engine::SceneManager& _scenes;
    engine::SceneGraph& _graph;
    Notification _onSceneLoad;
    Notification _onSceneUnload;
    Notification _onSceneLoaded;
    Notification _onSceneUnloaded;
    std::vector<GNScene> _loadingScenes;
    std::unordered_map<GNScene, std::string> _availableScenes;
    // Engine scenes by handle: a handle is never reused, a pointer could be.
    std::unordered_map<GNScene, int> _loadedScenes;
    std::unordered_map<int, GNScene> _sceneToGNScene;
    std::unordered_map<GNScenesGroup, std::vector<GNScene>> _scenesMap;
};

}  // namespace Gannet
