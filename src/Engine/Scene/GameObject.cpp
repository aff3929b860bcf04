#include "Engine/Scene/GameObject.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <stdexcept>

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

}  // namespace engine
