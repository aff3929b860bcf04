#pragma once
// Unloading a scene as an operation: the graph destroys the scene's objects at once (they go at
// the end of the frame); the operation ends at the first step after the scene is gone.

#include "Engine/Assets/SceneLoadOperation.h"

#include <string>

namespace engine {

class Scene;
class SceneGraph;

class SceneUnload final : public SceneLoadOperation {
public:
    /// Asks the graph to unload `scene`; a scene already unloading or gone makes the operation
    /// fail at its first step.
    SceneUnload(SceneGraph& graph, Scene& scene);

private:
    void Advance() override;

    SceneGraph& graph_;
    std::string name_;
    int handle_;  // scenes are told apart by handle: a freed scene's address may be reused
    bool requested_ = false;
};

}  // namespace engine
