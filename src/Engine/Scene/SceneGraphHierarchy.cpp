// Parents, scenes of subtrees, and the activation state that follows from them.

#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// A move is checked in full before anything changes, then the object is unlinked, linked and
// posed, and only after that may callbacks run. Activation follows in two stages:
// UpdateActiveFlags settles the flags of the subtree, then RefreshEnabledInTree lets
// RefreshEnabled tell each component whose effective state differs from enableSent_. A detached
// tree that lands under a live parent goes through AttachTree instead.
void SceneGraph::Reparent(Transform& child, Transform* parent, bool worldPositionStays) {
    // Asking for the current parent, or no parent for a root, keeps the sibling order and the
    // hierarchy version.
    if (parent == child.parent_) {
        return;
    }
    GameObject& object = *child.gameObject_;
    if (parent) {
        const GameObject& parentObject = *parent->gameObject_;
        CheckOwned(parentObject);
        // A leaf is nobody's ancestor: linking one more object costs the same at any depth.
        if (parent == &child || (!child.children_.empty() && parent->IsChildOf(child))) {
            throw std::invalid_argument(
                fmt::format("cannot parent '{}' under itself or its descendant '{}'", object.name_,
                            parentObject.name_));
        }
        if (object.attached_ && !parentObject.attached_) {
            throw std::invalid_argument(
                fmt::format("cannot move the live object '{}' under the detached object '{}'",
                            object.name_, parentObject.name_));
        }
    }
    glm::vec3 worldPosition(0.0f);
    glm::quat worldRotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 worldScale(1.0f);
    if (worldPositionStays) {
        // Read while the old parent is still linked, since the world pose follows from the parent
        // chain.
        worldPosition = child.position();
        worldRotation = child.rotation();
        worldScale = child.lossyScale();
    }
    // A detached object given no parent, or a detached one, stays out of the world.
    const bool joinsWorld = !object.attached_ && parent && parent->gameObject_->attached_;

    Unlink(object);
    if (parent) {
        LinkUnder(object, *parent);
        SetTreeScene(object, parent->gameObject_->scene_);
    } else if (object.attached_) {
        // A live object without a parent must be in its scene's roots, where Unlink looks for it.
        // It goes last, in the scene it was already in.
        RootsOf(*object.scene_).push_back(&object);
        HierarchyChanged();
    }
    if (worldPositionStays) {
        child.SetWorldPose(worldPosition, worldRotation, worldScale);
    } else {
        // The local values stay, so the world pose changes with the new parent.
        child.MarkWorldDirty();
    }

    if (joinsWorld) {
        AttachTree(object);
    } else {
        RefreshActiveInHierarchy(object);
    }
}

// Leaves scene_ alone, which Reparent needs to find the roots list afterwards. For a detached root
// only the version changes.
void SceneGraph::Unlink(GameObject& object) {
    HierarchyChanged();
    Transform& transform = object.transform_;
    if (transform.parent_) {
        std::erase(transform.parent_->children_, &transform);
        transform.parent_ = nullptr;
    } else if (object.attached_) {
        std::erase(object.scene_->roots_, &object);
    }
}

// The object must be unlinked first, or it would stay in its old parent's list as well.
void SceneGraph::LinkUnder(GameObject& object, Transform& parent) {
    parent.children_.push_back(&object.transform_);
    object.transform_.parent_ = &parent;
    HierarchyChanged();
}

void SceneGraph::SetTreeScene(GameObject& root, Scene* scene) {
    root.VisitTree([scene](GameObject& object) {
        if (object.scene_ == scene) {
            return false;  // a subtree shares its root's scene
        }
        object.scene_ = scene;
        return true;
    });
}

bool SceneGraph::UpdateActiveFlags(GameObject& root, bool force) {
    bool anyChanged = false;
    root.VisitTree([&](GameObject& object) {
        const Transform* parent = object.transform_.parent_;
        // Reads the parent's flag, so parents must be visited first. Example: switching off a root
        // turns an active child from true to false and the walk goes on below it, while a child
        // that was off itself stays false and its subtree is skipped.
        const bool active =
            object.activeSelf_ && (!parent || parent->gameObject_->activeInHierarchy_);
        const bool changed = active != object.activeInHierarchy_;
        object.activeInHierarchy_ = active;
        anyChanged |= changed;
        return changed || force;  // unchanged: nothing below depends on anything else
    });
    return anyChanged;
}

void SceneGraph::RefreshActiveInHierarchy(GameObject& object) {
    // All flags first, so that every callback sees the hierarchy as it now is.
    if (UpdateActiveFlags(object, false) && object.attached_) {
        RefreshEnabledInTree(object);
    }
}

void SceneGraph::RefreshEnabled(Component& component) {
    const bool effective = component.awoken_ && component.isActiveAndEnabled();
    if (effective == component.enableSent_) {
        return;
    }
    // Recorded before any callback, so that one which toggles the component again is compared with
    // the new state.
    component.enableSent_ = effective;
    if (!effective) {
        LeaveHookPasses(component);
        Invoke(component, &Component::OnDisable, "OnDisable");
        return;
    }
    // A component starts once: if re-enabled later it rejoins the passes directly. One disabled
    // and enabled again before RunStarts still has startQueued_ set and is not queued twice.
    if (component.started_) {
        JoinHookPasses(component);
    } else if (!component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(&component);
    }
    Invoke(component, &Component::OnEnable, "OnEnable");
}

void SceneGraph::RefreshEnabledInTree(GameObject& root) {
    root.VisitTree([this](GameObject& object) {
        // Indexes, not iterators: a callback may add components or children.
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            RefreshEnabled(*object.components_[i]);
        }
        return true;
    });
}

}  // namespace engine
