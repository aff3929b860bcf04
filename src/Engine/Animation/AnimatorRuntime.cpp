#include "Engine/Animation/AnimatorRuntime.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ProceduralPose.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Which runtime serves which scene graph. Animators are made by the scene loader with no way to
// be handed their runtime, so they look it up by the graph they live on. Main thread only.
std::vector<std::pair<const SceneGraph*, AnimatorRuntime*>>& Bindings() {
    static std::vector<std::pair<const SceneGraph*, AnimatorRuntime*>> bindings;
    return bindings;
}

}  // namespace

AnimatorRuntime::AnimatorRuntime(SceneGraph& graph, const AssetCatalog& catalog)
    : controllers_(catalog) {
    auto& bindings = Bindings();
    if (std::any_of(bindings.begin(), bindings.end(),
                    [&](const auto& binding) { return binding.first == &graph; })) {
        throw std::logic_error("this scene graph has an animator runtime already");
    }
    bindings.emplace_back(&graph, this);
}

AnimatorRuntime::~AnimatorRuntime() {
    std::erase_if(Bindings(), [this](const auto& binding) { return binding.second == this; });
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
    for (const auto& [bound, runtime] : Bindings()) {
        if (bound == &graph) {
            return *runtime;
        }
    }
    throw std::logic_error("no animator runtime serves this scene graph");
}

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
    return reported_.emplace(controller, id).second;
}

}  // namespace engine
