#pragma once
// Scene loading for the running game: loads scene files additively, next to the scenes already
// open, either at once or over frames with progress, and unloads scenes. The frame loop calls
// Step once per frame at the routines point; each operation advances by one stage per Step.
//
// A failed load logs one error line, leaves no object behind and calls its completion callback;
// the game goes on.

#include "Engine/Assets/SceneFileServices.h"
#include "Engine/Assets/SceneLoadOperation.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneManager {
public:
    /// Objects or components' fields built per Step by a load, unless changed.
    static constexpr int kDefaultUnitsPerStep = 256;

    /// Everything given must outlive the manager.
    SceneManager(SceneGraph& graph, const AssetCatalog& catalog, const Layers& layers,
                 Templates& templates);
    /// Frees the objects of loads still under way.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Starts loading the scene `pathOrKey` (a catalog key first, else a file path). The work
    /// starts at the next Step: the file is read and parsed, its objects are built over the
    /// following Steps, then the scene is activated (a new scene named by the file's "name" or
    /// its stem) at the first Step that finds `allowSceneActivation` true. Nothing fails here:
    /// errors end the operation at a Step.
    SceneLoadOperation& LoadSceneAsync(std::string pathOrKey);
    /// Loads and activates the scene at once; throws AssetError, leaving nothing behind.
    Scene& LoadScene(std::string_view pathOrKey);
    /// Unloads `scene`: its objects are destroyed now and removed at the end of the frame; the
    /// operation ends at the first Step after that.
    SceneLoadOperation& UnloadSceneAsync(Scene& scene);

    /// True while any operation has not ended.
    bool isLoading() const;

    /// Advances every operation that was started before this call by one stage, calls the
    /// completion callbacks of those that ended, and drops the ones that ended at the previous
    /// Step. An exception from a callback is logged.
    void Step();

    int unitsPerStep() const { return unitsPerStep_; }
    /// Sets the build batch of loads (at least 1; std::invalid_argument otherwise).
    void SetUnitsPerStep(int units);

private:
    SceneFileServices services_;
    int unitsPerStep_ = kDefaultUnitsPerStep;
    std::vector<std::unique_ptr<SceneLoadOperation>> operations_;
    bool stepping_ = false;
};

}  // namespace engine
