/*
 * Ends an operation: both outcomes set done_, but only success sets scene_ and moves progress_ to
 * 1.
 */
#include "Engine/Assets/SceneLoadOperation.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace engine {

void SceneLoadOperation::Succeed(Scene* scene) {
    scene_ = scene;
    progress_ = 1.0f;
    done_ = true;
}

void SceneLoadOperation::Fail(std::string error) {
    error_ = std::move(error);
    done_ = true;
    LogError("{}", error_);
}

}  // namespace engine
