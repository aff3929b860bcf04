#pragma once
// The animators of one scene graph: the cache of controllers they run, and the frame's step of
// every active and enabled animator followed by every procedural pose, so that a pose always
// shows its animator's state of this frame. Update belongs in the frame loop's AfterUpdate
// stage, after the behaviour graphs (which set parameters):
//
//     AnimatorRuntime animators(sceneGraph, catalog);
//     loop.AddHook(FrameStage::AfterUpdate, "animators",
//                  [&] { animators.Update(time.deltaTime()); });
//
// Animators and poses find the runtime of their graph when they wake, so one must exist before
// they are created. It may go before them: they then stop being stepped.

#include "Engine/Animation/AnimatorControllers.h"
#include "Engine/Scene/GraphService.h"

#include <cstddef>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class Animator;
class AssetCatalog;
class ProceduralPose;
class SceneGraph;

class AnimatorRuntime {
public:
    /// Serves `graph`, reading controllers through `catalog`, which must outlive it. Throws
    /// std::logic_error when `graph` has an animator runtime already.
    AnimatorRuntime(SceneGraph& graph, const AssetCatalog& catalog);
    ~AnimatorRuntime();
    AnimatorRuntime(const AnimatorRuntime&) = delete;
    AnimatorRuntime& operator=(const AnimatorRuntime&) = delete;

    AnimatorControllers& controllers() { return controllers_; }

    /// Steps every active and enabled animator by `deltaTime` seconds, in creation order, then
    /// poses every active and enabled procedural pose. Allocates nothing.
    void Update(float deltaTime);

    std::size_t animatorCount() const { return animators_.size(); }
    std::size_t poseCount() const { return poses_.size(); }

    /// Called when an animator's controller file is broken, before the AssetError goes on to
    /// the caller, who logs it. The engine's runtime ends the run there. Empty by default.
    std::function<void()> onAssetError;

    /// The runtime serving `graph`; throws std::logic_error when there is none.
    static AnimatorRuntime& Of(const SceneGraph& graph);

private:
    friend class Animator;
    friend class ProceduralPose;

    // Nothing that Update calls adds or removes members, so the lists need no guard.
    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator);
    void Add(ProceduralPose& pose) { poses_.push_back(&pose); }
    void Remove(ProceduralPose& pose);
    /// True the first time the parameter `id` of `controller` is reported as misused, so that
    /// each is logged once. Remembers nothing while the debug log is off.
    bool FirstReport(const AnimatorController* controller, int id);

    AnimatorControllers controllers_;
    std::vector<Animator*> animators_;
    std::vector<ProceduralPose*> poses_;
    std::set<std::pair<const AnimatorController*, int>> reported_;
    GraphService<AnimatorRuntime> served_;
};

}  // namespace engine
