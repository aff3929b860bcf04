/*
 * Requests the unload in the constructor, then looks through the graph's scene list on each
 * Advance until the scene's handle is no longer there.
 */
#include "Engine/Assets/SceneUnload.h"

#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

// The name and handle are copied because the Scene may already be freed when Advance runs.
SceneUnload::SceneUnload(SceneGraph& graph, Scene& scene)
    : graph_(graph), name_(scene.name()), handle_(scene.handle()) {
    if (scene.isLoaded()) {
        graph_.UnloadScene(scene);
        requested_ = true;
    }
}

void SceneUnload::Advance() {
    if (!requested_) {
        Fail(fmt::format("cannot unload scene \"{}\": it is not loaded", name_));
        return;
    }
    const auto& scenes = graph_.scenes();
    const bool present = std::any_of(scenes.begin(), scenes.end(), [this](const auto& scene) {
        return scene->handle() == handle_;
    });
    if (!present) {
        Succeed(nullptr);
    }
}

}  // namespace engine
