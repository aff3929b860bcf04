/*
 * Steps the registered animators and poses once per Update. Both lists hold plain pointers that
 * the components add and remove themselves, so this class owns none of them.
 */
#include "Engine/Animation/AnimatorRuntime.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ProceduralPose.h"
#include "Engine/Core/Log.h"

#include <stdexcept>

namespace engine {

AnimatorRuntime::AnimatorRuntime(SceneGraph& graph, const AssetCatalog& catalog)
    : controllers_(catalog),
      served_(graph, *this, "this scene graph has an animator runtime already") {}

// Clears the back pointers of the components still registered, so that they find null instead of a
// destroyed runtime; Animator::ReportMisuse, for one, tests for it.
AnimatorRuntime::~AnimatorRuntime() {
    for (Animator* animator : animators_) {
        animator->runtime_ = nullptr;
    }
    for (ProceduralPose* pose : poses_) {
        pose->runtime_ = nullptr;
    }
}

void AnimatorRuntime::Update(float deltaTime) {
    for (Animator* animator : animators_) {
        if (animator->isActiveAndEnabled()) {
            animator->Advance(deltaTime);
        }
    }
    for (ProceduralPose* pose : poses_) {
        if (pose->isActiveAndEnabled()) {
            pose->Apply(deltaTime);
        }
    }
}

AnimatorRuntime& AnimatorRuntime::Of(const SceneGraph& graph) {
    if (AnimatorRuntime* runtime = GraphService<AnimatorRuntime>::Find(graph)) {
        return *runtime;
    }
    throw std::logic_error("no animator runtime serves this scene graph");
}

// Erasing keeps the order of the remaining animators, which is their stepping order.
void AnimatorRuntime::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimatorRuntime::Remove(ProceduralPose& pose) {
    std::erase(poses_, &pose);
}

bool AnimatorRuntime::FirstReport(const AnimatorController* controller, int id) {
    if (!IsLogLevelEnabled(LogLevel::Debug)) {
        return false;
    }
    // The insertion succeeds only for a new pair, so a second report of the same controller and
    // identifier gives false.
    return reported_.emplace(controller, id).second;
}

}  // namespace engine
