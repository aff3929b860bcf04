// Destruction: requests during the frame, removal at its end, detached trees, and teardown.
//
// Removal runs in two phases. First the callbacks, in rounds until one round sends nothing, so
// that whatever the callbacks destroy (or add to a dying tree) goes in the same pass. Then the
// freeing, which runs no user code: nothing is freed while a callback could still hold it.

#include "Engine/Core/Log.h"
#include "Engine/Core/Routines.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

template <class Visit>
void ForEachObjectInTree(GameObject& root, const Visit& visit) {
    root.VisitTree([&](GameObject& object) {
        visit(object);
        return true;
    });
}

// Indexes, not iterators: the callbacks run from `visit` may add components or children.
template <class Visit>
void ForEachComponentInTree(GameObject& root, const Visit& visit) {
    ForEachObjectInTree(root, [&](GameObject& object) {
        const auto& components = object.components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            visit(*components[i]);
        }
    });
}

// Rounds of teardown callbacks; objects still made after these go without callbacks.
constexpr int kTeardownRounds = 4;

// Calls prune(owner, only) once for each owner in `losses` (sorted by owner), with `only` the
// member it loses when that is one, else null: looking for one member by address is cheap,
// while reading every member's flag reaches into each of them.
template <class Owner, class Member, class Prune>
void PruneEach(const std::vector<std::pair<Owner*, Member*>>& losses, const Prune& prune) {
    for (std::size_t first = 0; first < losses.size();) {
        std::size_t end = first + 1;
        while (end < losses.size() && losses[end].first == losses[first].first) {
            ++end;
        }
        prune(*losses[first].first, end - first == 1 ? losses[first].second : nullptr);
        first = end;
    }
}

}  // namespace

SceneGraph::~SceneGraph() {
    try {
        for (int round = 0; round < kTeardownRounds && attachedCount_ > 0; ++round) {
            for (const auto& scene : scenes_) {
                for (GameObject* root : scene->roots_) {
                    Destroy(*root);
                }
            }
            RemoveDestroyed();
        }
    } catch (const std::exception& error) {
        LogError("scene graph teardown: {}", error.what());
    }
    for (const auto& object : objects_) {
        if (object && object->attached_) {
            for (const auto& component : object->components_) {
                services_.routines.StopAll(component.get());
            }
        }
    }
    objects_.clear();
}

void SceneGraph::Destroy(GameObject& object) {
    CheckOwned(object);
    if (!object.attached_) {
        throw std::invalid_argument(
            fmt::format("'{}' is detached: free it with DestroyDetached", object.name_));
    }
    if (object.destroyRequested_) {
        return;
    }
    object.destroyRequested_ = true;
    destroyedObjects_.push_back(&object);
}

void SceneGraph::Destroy(Component& component) {
    if (!component.gameObject_) {
        throw std::invalid_argument("cannot destroy a component that is on no object");
    }
    GameObject& owner = *component.gameObject_;
    CheckOwned(owner);
    if (!owner.attached_) {
        throw std::invalid_argument(fmt::format(
            "a component of the detached object '{}' cannot be destroyed", owner.name_));
    }
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    destroyedComponents_.push_back(&component);
}

void SceneGraph::AddRemovalObserver(RemovalObserver& observer) {
    removalObservers_.push_back(&observer);
}

void SceneGraph::RemoveRemovalObserver(RemovalObserver& observer) {
    std::erase(removalObservers_, &observer);
}

void SceneGraph::RemoveDestroyed() {
    if (stepDepth_ > 0 || removing_) {
        throw std::logic_error("RemoveDestroyed runs between the frame's steps, not inside one");
    }
    if (destroyedObjects_.empty() && destroyedComponents_.empty() && !sceneUnloadPending_) {
        return;
    }
    removing_ = true;
    while (NotifyRemovals()) {
    }
    for (RemovalObserver* observer : removalObservers_) {
        observer->BeforeFree();
    }
    FreeRemoved();
    DropUnloadedScenes();
    removing_ = false;
}

bool SceneGraph::NotifyRemovals() {
    bool notified = false;
    // Scenes being unloaded lose every root, also those that arrived since.
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        Scene& scene = *scenes_[s];
        if (!scene.loaded_) {
            for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
                Destroy(*scene.roots_[i]);
            }
        }
    }
    for (std::size_t i = 0; i < destroyedObjects_.size(); ++i) {
        notified |= NotifyRemoval(*destroyedObjects_[i]);
    }
    for (std::size_t i = 0; i < destroyedComponents_.size(); ++i) {
        notified |= NotifyRemoval(*destroyedComponents_[i]);
    }
    return notified;
}

bool SceneGraph::NotifyRemoval(GameObject& root) {
    bool notified = false;
    // Mark the whole tree first: from here on nothing in it can be enabled again.
    ForEachObjectInTree(root, [&](GameObject& object) {
        object.destroyRequested_ = true;
        if (!object.removalListed_) {
            object.removalListed_ = true;
            removedObjects_.push_back(&object);
        }
        for (const auto& component : object.components_) {
            if (!component->removing_) {
                component->removing_ = true;
                notified = true;
            }
        }
    });
    ForEachComponentInTree(root, [&](Component& component) {
        if (component.enableSent_) {
            component.enableSent_ = false;
            notified = true;
            Invoke(component, &Component::OnDisable, "OnDisable");
        }
    });
    ForEachComponentInTree(root, [&](Component& component) {
        if (component.removing_ && !component.destroyNotified_) {
            component.destroyNotified_ = true;
            notified = true;
            Invoke(component, &Component::OnDestroy, "OnDestroy");
        }
    });
    return notified;
}

bool SceneGraph::NotifyRemoval(Component& component) {
    bool notified = !component.removing_;
    component.removing_ = true;
    if (component.enableSent_) {
        component.enableSent_ = false;
        notified = true;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
    if (!component.destroyNotified_) {
        component.destroyNotified_ = true;
        notified = true;
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    return notified;
}

void SceneGraph::FreeRemoved() {
    UnlinkRemoved();
    // One sweep for all that go: no component left in the queue of starts dangles.
    std::erase_if(pendingStarts_, [](const Component* component) { return component->removing_; });
    for (Component* component : destroyedComponents_) {
        GameObject& owner = *component->gameObject_;
        if (owner.destroyRequested_) {
            continue;  // goes with its object
        }
        ReleaseComponent(*component);
        std::erase_if(owner.components_,
                      [component](const auto& owned) { return owned.get() == component; });
        owner.componentsVersion_ = nextComponentsVersion_++;
        HierarchyChanged();
    }
    for (GameObject* object : removedObjects_) {
        for (const auto& component : object->components_) {
            ReleaseComponent(*component);
        }
        --attachedCount_;
        objects_[object->storageIndex_].reset();
        ++objectHoles_;
    }
    removedObjects_.clear();
    CompactIfSparse();
    destroyedObjects_.clear();
    destroyedComponents_.clear();
}

void SceneGraph::UnlinkRemoved() {
    // Every descendant of a destroyed object is destroyed too, so cutting the topmost ones off
    // leaves the living hierarchy without a pointer into what goes. Each list they leave (a
    // parent's children, a scene's roots) is pruned once, however many of them go together.
    prunedParents_.clear();
    prunedScenes_.clear();
    for (GameObject* object : removedObjects_) {
        Transform* parent = object->transform_.parent_;
        if (!parent) {
            prunedScenes_.emplace_back(object->scene_, object);
        } else if (!parent->gameObject_->destroyRequested_) {
            prunedParents_.emplace_back(parent, &object->transform_);
            object->transform_.parent_ = nullptr;
        }
    }
    if (!prunedParents_.empty()) {
        HierarchyChanged();
    }
    std::ranges::sort(prunedParents_);
    std::ranges::sort(prunedScenes_);
    PruneEach(prunedParents_, [](Transform& parent, const Transform* only) {
        if (only) {
            std::erase(parent.children_, only);
        } else {
            std::erase_if(parent.children_, [](const Transform* child) {
                return child->gameObject_->destroyRequested_;
            });
        }
    });
    PruneEach(prunedScenes_, [](Scene& scene, const GameObject* only) {
        if (only) {
            std::erase(scene.roots_, only);
        } else {
            std::erase_if(scene.roots_,
                          [](const GameObject* root) { return root->destroyRequested_; });
        }
    });
}

void SceneGraph::ReleaseComponent(Component& component) {
    services_.routines.StopAll(&component);
    LeaveHookPasses(component);
    liveComponents_[component.liveIndex_] = nullptr;
    ++liveHoles_;
}

void SceneGraph::DropUnloadedScenes() {
    if (!sceneUnloadPending_) {
        return;
    }
    // Their roots were all destroyed and freed in this pass.
    std::erase_if(scenes_, [](const auto& scene) { return !scene->loaded_; });
    sceneUnloadPending_ = false;
}

void SceneGraph::DestroyDetached(GameObject& root) {
    CheckOwned(root);
    if (root.attached_) {
        throw std::invalid_argument(
            fmt::format("'{}' is in the world: destroy it with Destroy", root.name_));
    }
    Unlink(root);
    FreeDetachedTree(root);
    CompactIfSparse();
}

void SceneGraph::FreeDetachedTree(GameObject& root) {
    // Taken out of the list during the walk, freed after it (children before their parents):
    // the walk must not step into a freed object.
    std::vector<std::unique_ptr<GameObject>> freed;
    ForEachObjectInTree(root, [&](GameObject& object) {
        freed.push_back(std::move(objects_[object.storageIndex_]));
    });
    objectHoles_ += freed.size();
    while (!freed.empty()) {
        freed.pop_back();
    }
}

void SceneGraph::CompactIfSparse() {
    if (2 * objectHoles_ > objects_.size()) {
        CompactObjects();
    }
    if (2 * liveHoles_ > liveComponents_.size()) {
        CompactLiveComponents();
    }
}

void SceneGraph::CompactObjects() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]) {
            objects_[i]->storageIndex_ = kept;
            if (kept != i) {
                objects_[kept] = std::move(objects_[i]);
            }
            ++kept;
        }
    }
    objects_.resize(kept);
    objectHoles_ = 0;
}

void SceneGraph::CompactLiveComponents() {
    std::size_t kept = 0;
    for (Component* component : liveComponents_) {
        if (component) {
            for (SlotSet& pass : hookPasses_) {
                pass.Move(component->liveIndex_, kept);
            }
            component->liveIndex_ = kept;
            liveComponents_[kept++] = component;
        }
    }
    liveComponents_.resize(kept);
    for (SlotSet& pass : hookPasses_) {
        pass.Truncate(kept);
    }
    liveHoles_ = 0;
}

}  // namespace engine
