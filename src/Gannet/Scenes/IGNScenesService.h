#pragma once
// The scenes service as its users see it: the level scenes of the scenes database loaded,
// unloaded and reloaded by identifier, always additively next to the scenes already open, over
// frames, with four notifications:
//   OnSceneLoad    a load begins          OnSceneLoaded    a load finished
//   OnSceneUnload  an unload begins       OnSceneUnloaded  an unload finished
// A request the service does not take (an unknown scene, unloading a scene that is not loaded,
// loading one that is loaded already, anything for a scene whose load or unload is under way)
// does nothing: no notification, no callback, and the call returns false. Scenes opened by other
// means (the boot and interface scenes) are unknown to the service.
//
// Handlers and callbacks run on the main thread, at the engine's scene step of the frame (the
// begin notifications inside the call). An error one raises is logged and the operation goes
// on, so the service's state never stays half-changed.

#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/GNScenesGroup.h"

#include <functional>
#include <vector>

namespace engine {
class Scene;
}

namespace Gannet {

class IGNScenesService : public virtual IGNService {
    GN_TYPE(IGNScenesService, IGNService)
public:
    using Notification = GNDebugNotification<const GNScene&>;
    /// Called when a load ends, with the loaded scene; null when the engine could not load the
    /// scene's file (it has logged why), and the scene is then not loaded.
    using LoadCallback = std::function<void(engine::Scene* scene)>;
    using UnloadCallback = std::function<void()>;

    /// Handlers are added and removed with Add and Remove on these.
    virtual Notification& OnSceneLoad() = 0;
    virtual Notification& OnSceneUnload() = 0;
    virtual Notification& OnSceneLoaded() = 0;
    virtual Notification& OnSceneUnloaded() = 0;

    /// A load or unload of `scene` is under way.
    virtual bool IsLoading(const GNScene& scene) const = 0;
    /// Any load, unload or reload is under way.
    virtual bool IsLoading() const = 0;
    /// The service loaded `scene` and has not unloaded it.
    virtual bool IsLoaded(const GNScene& scene) const = 0;
    /// The group's scenes in database order; empty for an unknown group.
    virtual const std::vector<GNScene>& GetGNScenes(const GNScenesGroup& scenesGroup) const = 0;
    /// When the engine's active scene is one this service loaded: sets `scene` to it and
    /// returns true. Otherwise sets `scene` to a fresh identifier named "None" and returns false.
    virtual bool GetActiveScene(GNScene& scene) const = 0;
    /// The engine scene of a loaded scene; null otherwise.
    virtual engine::Scene* GetScene(const GNScene& scene) const = 0;

    /// Starts loading `scene` (OnSceneLoad now); when it is done it becomes the engine's active
    /// scene if `setActive`, then `loadCallback` (if any) and OnSceneLoaded follow. False when
    /// the request is not taken.
    virtual bool LoadScene(const GNScene& scene, bool setActive, LoadCallback loadCallback) = 0;
    /// Starts unloading a loaded `scene` (OnSceneUnload now); when it is done, `unloadCallback`
    /// (if any) and OnSceneUnloaded follow. False when the request is not taken.
    virtual bool UnloadScene(const GNScene& scene, UnloadCallback unloadCallback) = 0;
    /// Unloads a loaded `scene` as UnloadScene does, then loads it again as LoadScene does,
    /// making it active again exactly when it was the active scene before. False when the
    /// request is not taken.
    virtual bool ReloadScene(const GNScene& scene, UnloadCallback unloadCallback,
                             LoadCallback loadCallback) = 0;

    /// The service bound in `container`; throws std::logic_error when there is none (graph
    /// tasks resolve it this way in their Init).
    static IGNScenesService& From(const IGNContainer* container);
};

}  // namespace Gannet
