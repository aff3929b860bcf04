/*
 * Keeps a component's own switches and answers whether it is live, while everything shared is
 * reached through its object and that object's graph. The default frame hooks do no work except to
 * record that they ran, which tells the graph the class has no override.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <stdexcept>

namespace engine {

void Component::FixedUpdate() {
    defaultHooks_ |= 1u << kFixedUpdateHook;
}

void Component::Update() {
    defaultHooks_ |= 1u << kUpdateHook;
}

void Component::LateUpdate() {
    defaultHooks_ |= 1u << kLateUpdateHook;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Changed before the graph is told, so that isActiveAndEnabled already gives the new answer
    // when RefreshEnabled runs. Off an object, only the flag changes.
    enabled_ = enabled;
    if (gameObject_) {
        gameObject_->graph().HierarchyChanged();
        gameObject_->graph().RefreshEnabled(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removing_ && gameObject_ && gameObject_->attached() &&
           gameObject_->activeInHierarchy();
}

bool Component::destroyRequested() const {
    return destroyRequested_ || (gameObject_ && gameObject_->destroyRequested());
}

SceneGraph& Component::graph() const {
    if (!gameObject_) {
        throw std::logic_error("a component reaches its graph only once it is on an object");
    }
    return gameObject_->graph();
}

Time& Component::time() const {
    return graph().time();
}
Random& Component::random() const {
    return graph().random();
}
Routines& Component::routines() const {
    return graph().routines();
}

}  // namespace engine
