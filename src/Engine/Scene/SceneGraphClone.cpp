// Copies of trees: every object and component is copied, then the copied components' reference
// fields are re-pointed from the original tree to the copy.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace engine {

class SceneGraph::CloneMap final : public ReferenceMap {
public:
    void Add(GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
    void Add(Component& original, Component& copy) { components_[&original] = &copy; }

    GameObject* Map(GameObject* original) const override {
        const auto found = objects_.find(original);
        return found == objects_.end() ? original : found->second;
    }
    Component* Map(Component* original) const override {
        const auto found = components_.find(original);
        return found == components_.end() ? original : found->second;
    }

private:
    std::unordered_map<GameObject*, GameObject*> objects_;
    std::unordered_map<Component*, Component*> components_;
};

GameObject& SceneGraph::Instantiate(const GameObject& original, Transform* parent) {
    if (parent) {
        CheckOwned(parent->gameObject());
        if (!parent->gameObject().attached_) {
            throw std::invalid_argument(
                fmt::format("cannot instantiate '{}' under the detached object '{}'",
                            original.name_, parent->gameObject().name_));
        }
    }
    GameObject& copy = CloneDetached(original);
    if (parent) {
        Attach(copy, *parent);
    } else {
        Attach(copy, *activeScene_);
    }
    return copy;
}

GameObject& SceneGraph::CloneDetached(const GameObject& original) {
    CheckOwned(original);
    // Before anything is made, so that a refusal leaves nothing behind.
    CheckCloneable(original);
    GameObject& copy = NewObject(original.name_ + " (Clone)");
    try {
        CloneMap map;
        CopyTree(original, copy, map);
        UpdateActiveFlags(copy, true);
        RemapTree(copy, map);
    } catch (...) {
        DestroyDetached(copy);
        throw;
    }
    return copy;
}

void SceneGraph::CheckCloneable(const GameObject& original) const {
    for (const auto& owned : original.components_) {
        const Component& component = *owned;
        if (!services_.registry.TypeOf(component)) {
            throw std::logic_error(
                fmt::format("cannot clone '{}': its component type {} is not registered",
                            original.name_, ReadableTypeName(typeid(component))));
        }
    }
    for (const Transform* child : original.transform_.children_) {
        CheckCloneable(*child->gameObject_);
    }
}

void SceneGraph::CopyTree(const GameObject& original, GameObject& copy, CloneMap& map) {
    copy.activeSelf_ = original.activeSelf_;
    copy.layer_ = original.layer_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    // The map is keyed by the originals only to look them up; they are never changed.
    map.Add(const_cast<GameObject&>(original), copy);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> clone = services_.registry.TypeOf(*component)->Clone(*component);
        map.Add(*component, *clone);
        AddComponentTo(copy, std::move(clone));
    }
    for (const Transform* child : original.transform_.children_) {
        GameObject& childCopy = NewObject(child->gameObject_->name_);
        LinkUnder(childCopy, copy.transform_);
        CopyTree(*child->gameObject_, childCopy, map);
    }
}

void SceneGraph::RemapTree(GameObject& copy, const ReferenceMap& map) {
    for (const auto& component : copy.components_) {
        services_.registry.TypeOf(*component)->RemapReferences(*component, map);
    }
    for (Transform* child : copy.transform_.children_) {
        RemapTree(*child->gameObject_, map);
    }
}

}  // namespace engine
