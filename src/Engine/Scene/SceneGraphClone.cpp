// Copies of trees: every object and component is copied, then the copied components' reference
// fields are re-pointed from the original tree to the copy.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace engine {

// Cloning takes two passes: CopyTree builds the detached twin and records each original with its
// copy in this map, then RemapTree sends the copied references through it. The second pass has to
// wait for the first, because a component may refer to an object that the walk copies later.
// Instantiate attaches the tree only after both, so no Awake sees a reference still pointing into
// the original.
class SceneGraph::CloneMap final : public ReferenceMap {
public:
    void Add(GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
    void Add(Component& original, Component& copy) { components_[&original] = &copy; }

    GameObject* Map(GameObject* original) const override {
        const auto found = objects_.find(original);
        // A miss returns the argument itself, so null and references to things outside the cloned
        // tree stay as they were.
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
    // Checked before cloning, so that a bad parent throws with nothing made.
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
    // A component's copy or remap may throw halfway; what is linked under the copy by then is
    // freed with it.
    try {
        CloneMap map;
        CopyTree(original, copy, map);
        // Forced, because an unchanged root would otherwise end the walk. The copy has no parent
        // yet, so an original that is active itself but sits under an inactive parent gives a copy
        // with activeInHierarchy true.
        UpdateActiveFlags(copy, true);
        RemapTree(copy, map);
    } catch (...) {
        DestroyDetached(copy);
        throw;
    }
    return copy;
}

void SceneGraph::CheckCloneable(const GameObject& original) const {
    original.VisitTree([this](const GameObject& object) {
        for (const auto& owned : object.components_) {
            const Component& component = *owned;
            // CopyTree and RemapTree use the result of TypeOf without a null check and rely on
            // this one.
            if (!services_.registry.TypeOf(component)) {
                throw std::logic_error(
                    fmt::format("cannot clone '{}': its component type {} is not registered",
                                object.name_, ReadableTypeName(typeid(component))));
            }
        }
        return true;
    });
}

void SceneGraph::CopyTree(const GameObject& original, GameObject& copy, CloneMap& map) {
    // Depth first, so every object's parent is copied (and in the map) before it.
    original.VisitTree([&](GameObject& source) {
        GameObject* target = &copy;
        // The root's copy was made and named by the caller and stays without a parent; descendants
        // keep their plain names.
        if (&source != &original) {
            target = &NewObject(source.name_);
            LinkUnder(*target, map.Map(source.transform_.parent_->gameObject_)->transform_);
        }
        target->activeSelf_ = source.activeSelf_;
        target->layer_ = source.layer_;
        target->transform_.localPosition_ = source.transform_.localPosition_;
        target->transform_.localRotation_ = source.transform_.localRotation_;
        target->transform_.localScale_ = source.transform_.localScale_;
        map.Add(source, *target);
        for (const auto& component : source.components_) {
            std::unique_ptr<Component> clone =
                services_.registry.TypeOf(*component)->Clone(*component);
            // Moving the pointer below leaves the component where it is, so the recorded address
            // stays valid.
            map.Add(*component, *clone);
            AddComponentTo(*target, std::move(clone));
        }
        return true;
    });
}

void SceneGraph::RemapTree(GameObject& copy, const ReferenceMap& map) {
    copy.VisitTree([&](GameObject& object) {
        for (const auto& component : object.components_) {
            services_.registry.TypeOf(*component)->RemapReferences(*component, map);
        }
        return true;
    });
}

}  // namespace engine
