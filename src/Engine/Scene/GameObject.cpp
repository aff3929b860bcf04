#include "Engine/Scene/GameObject.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr int kLayerCount = 32;

}  // namespace

GameObject::GameObject(SceneGraph& graph, std::string name)
    : graph_(&graph), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range(
            fmt::format("layer {} of '{}' is outside 0..{}", layer, name_, kLayerCount - 1));
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    graph_->HierarchyChanged();
    graph_->RefreshActiveInHierarchy(*this);
}

Component& GameObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> component = type.Create();
    Component& result = *component;
    Attach(std::move(component));
    return result;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    graph_->AddComponentTo(*this, std::move(component));
}

void GameObject::WalkTree(void* visit, bool (*step)(void* visit, GameObject& object)) const {
    // The walk's place is a stack of (object, next child) frames, kept by the graph so that its
    // capacity stays. A walk started inside a visit stacks its frames above this one's and takes
    // them off before it returns; frames are read by index because the stack may grow meanwhile.
    GameObject& self = const_cast<GameObject&>(*this);
    if (!step(visit, self)) {
        return;
    }
    std::vector<SceneGraph::WalkFrame>& frames = graph_->walkFrames_;
    const std::size_t base = frames.size();
    struct Unwind {
        std::vector<SceneGraph::WalkFrame>& frames;
        std::size_t base;
        ~Unwind() { frames.resize(base); }  // after a visit that threw
    } unwind{frames, base};
    frames.push_back({&self, 0});
    while (frames.size() > base) {
        SceneGraph::WalkFrame& frame = frames.back();
        const std::vector<Transform*>& children = frame.object->transform_.children_;
        if (frame.next >= children.size()) {
            frames.pop_back();
            continue;
        }
        GameObject& child = *children[frame.next++]->gameObject_;
        if (step(visit, child)) {
            frames.push_back({&child, 0});
        }
    }
}

}  // namespace engine
