/*
 * Loads, unloads and reloads level scenes by their database entry and tells listeners about each
 * step. Init builds the table of paths; a request is checked against it and the current state,
 * then runs asynchronously through the scene manager, and its completion handler updates the maps
 * before user code hears of it. Two maps tie database scenes to engine scene handles, one in each
 * direction, and must change together. _loadingScenes holds scenes with a load or an unload under
 * way, which blocks a second request for the same scene.
 */
#include "Gannet/Scenes/GNScenesService.h"

#include "Engine/Assets/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneGraph.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Gannet {

namespace {

// Runs a user's handler or callback; its error is logged and the operation goes on.
template <class Call>
void Guarded(const char* what, const GNScene& scene, Call call) {
    // Catches only std::exception and types derived from it; anything else thrown goes on to the
    // caller and skips the steps after this one.
    try {
        call();
    } catch (const std::exception& error) {
        engine::LogError("scenes service: {} of scene '{}' failed: {}", what, scene.Name(),
                         error.what());
    }
}

}  // namespace

GNScenesService::GNScenesService(engine::SceneManager& scenes, engine::SceneGraph& graph)
    : _scenes(scenes), _graph(graph) {}

// Rebuilds the tables of available scenes and leaves loaded scenes and running operations alone.
// With a null database nothing can be loaded. If a scene occurs twice, the later path wins.
void GNScenesService::Init(GNScenesDatabase* database) {
    _availableScenes.clear();
    _scenesMap.clear();
    if (!database) {
        return;
    }
    for (const GNScenesGroupContainer& group : database->Groups()) {
        std::vector<GNScene> scenes;
        scenes.reserve(group.Scenes().size());
        for (const GNSceneContainer& container : group.Scenes()) {
            GNScene scene(container.Id(), container.Name());
            _availableScenes.insert_or_assign(scene, container.Scene().ScenePath());
            scenes.push_back(std::move(scene));
        }
        _scenesMap.insert_or_assign(GNScenesGroup(group.Id(), group.Name()), std::move(scenes));
    }
}

// Also true while the scene is unloading, since StartUnload uses the same list.
bool GNScenesService::IsLoading(const GNScene& scene) const {
    return std::find(_loadingScenes.begin(), _loadingScenes.end(), scene) != _loadingScenes.end();
}

const std::vector<GNScene>& GNScenesService::GetGNScenes(const GNScenesGroup& scenesGroup) const {
    static const std::vector<GNScene> kNone;
    const auto it = _scenesMap.find(scenesGroup);
    return it == _scenesMap.end() ? kNone : it->second;
}

// Gives false and a default GNScene when the active scene is not one this service has loaded.
bool GNScenesService::GetActiveScene(GNScene& scene) const {
    const auto it = _sceneToGNScene.find(_graph.activeScene().handle());
    if (it == _sceneToGNScene.end()) {
        scene = GNScene();
        return false;
    }
    scene = it->second;
    return true;
}

// Looks the stored handle up in the graph on each call instead of keeping a pointer, so a scene
// that has left the graph by another route gives null.
engine::Scene* GNScenesService::GetScene(const GNScene& scene) const {
    const auto it = _loadedScenes.find(scene);
    if (it == _loadedScenes.end()) {
        return nullptr;
    }
    for (const auto& candidate : _graph.scenes()) {
        if (candidate->handle() == it->second && candidate->isLoaded()) {
            return candidate.get();
        }
    }
    return nullptr;
}

bool GNScenesService::LoadScene(const GNScene& scene, bool setActive, LoadCallback loadCallback) {
    const auto it = _availableScenes.find(scene);
    if (it == _availableScenes.end() || IsLoaded(scene) || IsLoading(scene)) {
        return false;
    }
    // Passes on the stored key, not the caller's, so listeners get the scene as the database
    // describes it.
    StartLoad(it->first, it->second, setActive, std::move(loadCallback));
    return true;
}

bool GNScenesService::UnloadScene(const GNScene& scene, UnloadCallback unloadCallback) {
    engine::Scene* loaded = UnloadableScene(scene);
    if (!loaded) {
        return false;
    }
    // The lookup cannot fail here: UnloadableScene returns a scene only if _loadedScenes has an
    // entry for it.
    StartUnload(_loadedScenes.find(scene)->first, *loaded, std::move(unloadCallback), {});
    return true;
}

bool GNScenesService::ReloadScene(const GNScene& scene, UnloadCallback unloadCallback,
                                  LoadCallback loadCallback) {
    engine::Scene* loaded = UnloadableScene(scene);
    if (!loaded) {
        return false;
    }
    GNScene active;
    // Read before the unload, which removes the handle that GetActiveScene needs to recognise the
    // scene.
    const bool wasActive = GetActiveScene(active) && active == scene;
    const GNScene& own = _loadedScenes.find(scene)->first;
    StartUnload(own, *loaded, std::move(unloadCallback),
                [this, own, wasActive, loadCallback = std::move(loadCallback)] {
                    const auto it = _availableScenes.find(own);
                    // Init may have replaced the tables during the unload. If the scene is gone
                    // from them it stays unloaded, and the load callback is not called.
                    if (it != _availableScenes.end()) {
                        StartLoad(it->first, it->second, wasActive, loadCallback);
                    }
                });
    return true;
}

engine::Scene* GNScenesService::UnloadableScene(const GNScene& scene) const {
    return IsLoading(scene) ? nullptr : GetScene(scene);
}

void GNScenesService::StartLoad(const GNScene& scene, const std::string& path, bool setActive,
                                LoadCallback loadCallback) {
    // Marked before the event is raised, so a handler that asks for the same scene again gets
    // false.
    _loadingScenes.push_back(scene);
    Guarded("OnSceneLoad", scene, [&] { _onSceneLoad.Raise(scene); });
    engine::SceneLoadOperation& load = _scenes.LoadSceneAsync(path);
    load.onCompleted = [this, scene, setActive,
                        loadCallback = std::move(loadCallback)](engine::SceneLoadOperation& done) {
        FinishLoad(scene, done.scene(), setActive, loadCallback);
    };
}

// A null loaded means the load failed: the callback still runs and receives null, but
// OnSceneLoaded is not raised. The loading mark and the maps are settled first, so the callback
// can already find, unload or reload the scene.
void GNScenesService::FinishLoad(const GNScene& scene, engine::Scene* loaded, bool setActive,
                                 const LoadCallback& loadCallback) {
    StopLoading(scene);
    if (loaded) {
        _loadedScenes.insert_or_assign(scene, loaded->handle());
        _sceneToGNScene.insert_or_assign(loaded->handle(), scene);
        if (setActive) {
            _graph.SetActiveScene(*loaded);
        }
    }
    if (loadCallback) {
        Guarded("the load callback", scene, [&] { loadCallback(loaded); });
    }
    if (loaded) {
        Guarded("OnSceneLoaded", scene, [&] { _onSceneLoaded.Raise(scene); });
    }
}

void GNScenesService::StartUnload(const GNScene& scene, engine::Scene& loaded,
                                  UnloadCallback unloadCallback, std::function<void()> then) {
    _loadingScenes.push_back(scene);
    Guarded("OnSceneUnload", scene, [&] { _onSceneUnload.Raise(scene); });
    engine::SceneLoadOperation& unload = _scenes.UnloadSceneAsync(loaded);
    unload.onCompleted = [this, scene, unloadCallback = std::move(unloadCallback),
                          then = std::move(then)](engine::SceneLoadOperation&) {
        FinishUnload(scene, unloadCallback);
        // Follows the unload callback and OnSceneUnloaded, so in a reload listeners hear the end
        // of the unload before the new load begins.
        if (then) {
            then();
        }
    };
}

void GNScenesService::FinishUnload(const GNScene& scene, const UnloadCallback& unloadCallback) {
    StopLoading(scene);
    if (const auto it = _loadedScenes.find(scene); it != _loadedScenes.end()) {
        // Needs the handle held in the entry that the next line erases, so the order matters.
        _sceneToGNScene.erase(it->second);
        _loadedScenes.erase(it);
    }
    if (unloadCallback) {
        Guarded("the unload callback", scene, [&] { unloadCallback(); });
    }
    Guarded("OnSceneUnloaded", scene, [&] { _onSceneUnloaded.Raise(scene); });
}

void GNScenesService::StopLoading(const GNScene& scene) {
    const auto it = std::find(_loadingScenes.begin(), _loadingScenes.end(), scene);
    if (it != _loadingScenes.end()) {
        _loadingScenes.erase(it);
    }
}

}  // namespace Gannet
