// Scenes, object creation and attachment. The other parts of the graph live beside this file:
// SceneGraphHierarchy.cpp (parents, activation), SceneGraphFrame.cpp (the frame's steps),
// SceneGraphRemoval.cpp (destruction, teardown) and SceneGraphClone.cpp (copies of trees).

#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

SceneGraph::SceneGraph(SceneServices services) : services_(services) {
    // A graph starts with one scene so that activeScene_ is set from the beginning; CreateObject
    // dereferences it for objects without a parent. UnloadScene keeps this true by refusing to
    // unload the last loaded scene.
    activeScene_ = &CreateScene("Untitled");
}

const Screen& SceneGraph::screen() const {
    if (!services_.screen) {
        throw std::logic_error("this scene graph was made without a screen");
    }
    return *services_.screen;
}

// Scenes.

Scene& SceneGraph::CreateScene(std::string name, std::string path) {
    if (name.empty()) {
        throw std::invalid_argument("a scene needs a name");
    }
    // Scene's constructor is private and open to this class as a friend, so std::make_unique could
    // not call it. The list holds pointers, so the returned reference survives the list growing.
    scenes_.push_back(
        std::unique_ptr<Scene>(new Scene(std::move(name), std::move(path), nextSceneHandle_++)));
    return *scenes_.back();
}

void SceneGraph::SetActiveScene(Scene& scene) {
    CheckLoaded(scene);
    activeScene_ = &scene;
}

// Scenes are tried in list order, so of two loaded scenes with the same name the earlier one is
// found. A scene being unloaded is passed over.
Scene* SceneGraph::FindScene(std::string_view nameOrPath) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && (scene->name_ == nameOrPath || scene->path_ == nameOrPath)) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneGraph::UnloadScene(Scene& scene) {
    // This test must come before CheckLoaded, which throws for a scene already being unloaded;
    // here a second request does nothing.
    if (!scene.loaded_) {
        return;
    }
    CheckLoaded(scene);
    // The successor is sought before anything changes, so a refusal leaves the graph as it was.
    // With A, B and C loaded, unloading B finds A, which becomes active only if B was.
    Scene* successor = nullptr;
    for (const auto& other : scenes_) {
        if (other.get() != &scene && other->loaded_) {
            successor = other.get();
            break;
        }
    }
    if (!successor) {
        throw std::logic_error(
            fmt::format("cannot unload scene '{}': it is the only one loaded", scene.name_));
    }
    scene.loaded_ = false;
    sceneUnloadPending_ = true;
    // The scene stays in scenes_ and its roots stay listed until they are removed, so this loop
    // relies on Destroy not changing roots_.
    for (GameObject* root : scene.roots_) {
        Destroy(*root);
    }
    if (activeScene_ == &scene) {
        activeScene_ = successor;
    }
}

void SceneGraph::CheckLoaded(const Scene& scene) const {
    // Searching the graph's own list tells a scene being unloaded from one that belongs elsewhere.
    for (const auto& own : scenes_) {
        if (own.get() == &scene) {
            if (!scene.loaded_) {
                throw std::invalid_argument(
                    fmt::format("scene '{}' is being unloaded", scene.name_));
            }
            return;
        }
    }
    throw std::invalid_argument(
        fmt::format("scene '{}' belongs to another scene graph", scene.name_));
}

// Objects.

GameObject& SceneGraph::CreateObject(std::string name, Transform* parent) {
    // The parent is checked before the object is made, so a refused call leaves no stray object
    // behind.
    if (parent) {
        CheckOwned(parent->gameObject());
        if (!parent->gameObject().attached_) {
            throw std::invalid_argument(
                fmt::format("cannot create the live object '{}' under the detached object '{}'",
                            name, parent->gameObject().name_));
        }
    }
    GameObject& object = NewObject(std::move(name));
    if (parent) {
        Attach(object, *parent);
    } else {
        Attach(object, *activeScene_);
    }
    return object;
}

GameObject& SceneGraph::CreateDetached(std::string name) {
    // The object is owned by the graph and has its ids, but it has no scene, is not counted and
    // its components are not awoken until Attach.
    return NewObject(std::move(name));
}

GameObject& SceneGraph::NewObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    // Objects and components draw from the same id counter, so an id never stands for both. The
    // storage index must equal the slot the object takes on the push below.
    object->instanceId_ = nextInstanceId_++;
    object->componentsVersion_ = nextComponentsVersion_++;
    object->storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

void SceneGraph::AddComponentTo(GameObject& object, std::unique_ptr<Component> component) {
    if (!component) {
        throw std::invalid_argument(fmt::format("null component added to '{}'", object.name_));
    }
    // Taken before the move, after which the unique_ptr is null.
    Component& added = *component;
    added.gameObject_ = &object;
    added.instanceId_ = nextInstanceId_++;
    object.components_.push_back(std::move(component));
    object.componentsVersion_ = nextComponentsVersion_++;
    HierarchyChanged();
    // On a detached object the work ends here; JoinLive and AwakeTree do the rest when its tree is
    // attached.
    if (!object.attached_) {
        return;
    }
    added.creationOrder_ = nextCreationOrder_++;
    added.liveIndex_ = liveComponents_.size();
    liveComponents_.push_back(&added);
    // Set before the call: if this component is added from an Awake that AwakeTree is running,
    // that loop may reach it later and must not awaken it again.
    added.awoken_ = true;
    Invoke(added, &Component::Awake, "Awake");
    RefreshEnabled(added);
}

void SceneGraph::Attach(GameObject& root, Scene& scene) {
    GameObject* roots[] = {&root};
    Attach(roots, scene);
}

void SceneGraph::Attach(std::span<GameObject* const> roots, Scene& scene) {
    CheckLoaded(scene);
    // All roots are checked before the first is changed, so one bad root leaves none of them
    // attached.
    for (GameObject* root : roots) {
        CheckOwned(*root);
        if (root->attached_) {
            throw std::invalid_argument(fmt::format("'{}' is already in the world", root->name_));
        }
    }
    for (GameObject* root : roots) {
        Unlink(*root);
        scene.roots_.push_back(root);
        HierarchyChanged();
        SetTreeScene(*root, &scene);
        root->transform_.MarkWorldDirty();
        JoinLive(*root);
        UpdateActiveFlags(*root, true);
    }
    // Every tree is in place before the first Awake, so an Awake may look at any of them.
    for (GameObject* root : roots)
        AwakeTree(*root);
    // Enabling waits for every Awake. For trees A and B the order is Awake in A, Awake in B, then
    // the enabling of A and of B.
    for (GameObject* root : roots)
        RefreshEnabledInTree(*root);
}

void SceneGraph::Attach(GameObject& root, Transform& parent) {
    CheckOwned(root);
    CheckOwned(parent.gameObject());
    if (root.attached_) {
        throw std::invalid_argument(fmt::format("'{}' is already in the world", root.name_));
    }
    // The root is detached and the parent is live, so the two can never be the same object.
    if (!parent.gameObject().attached_) {
        throw std::invalid_argument(fmt::format("cannot attach '{}' under the detached object '{}'",
                                                root.name_, parent.gameObject().name_));
    }
    Unlink(root);
    LinkUnder(root, parent);
    // A child tree takes its parent's scene, and it is not added to the scene's root list here.
    SetTreeScene(root, parent.gameObject().scene_);
    root.transform_.MarkWorldDirty();
    AttachTree(root);
}

// The order matters: components are listed as live and active flags are set before any Awake runs,
// and enabling comes last. The Attach for several roots runs the same steps, but finishes each
// phase for all roots first.
void SceneGraph::AttachTree(GameObject& root) {
    JoinLive(root);
    UpdateActiveFlags(root, true);
    AwakeTree(root);
    RefreshEnabledInTree(root);
}

void SceneGraph::JoinLive(GameObject& root) {
    root.VisitTree([this](GameObject& object) {
        object.attached_ = true;
        ++attachedCount_;
        for (const auto& component : object.components_) {
            component->creationOrder_ = nextCreationOrder_++;
            // The index must match the slot filled on the next line: with 5 live components, the
            // next gets 5. Creation order follows the walk, parents before children.
            component->liveIndex_ = liveComponents_.size();
            liveComponents_.push_back(component.get());
        }
        return true;
    });
}

void SceneGraph::AwakeTree(GameObject& root) {
    root.VisitTree([this](GameObject& object) {
        // Indexes, not iterators: an Awake may add components or children.
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            // Skips components already awoken by AddComponentTo during this walk. The reference
            // stays valid when an Awake adds components, because the list holds pointers.
            if (!component.awoken_) {
                component.awoken_ = true;
                Invoke(component, &Component::Awake, "Awake");
            }
        }
        return true;
    });
}

void SceneGraph::CheckOwned(const GameObject& object) const {
    if (object.graph_ != this) {
        throw std::invalid_argument(
            fmt::format("'{}' belongs to another scene graph", object.name_));
    }
}

int SceneGraph::objectCount() const {
    // Detached objects are not included.
    return attachedCount_;
}

GameObject* SceneGraph::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        // Slots can be empty, hence the null test. Detached and inactive objects are not found,
        // and among equal names the lowest slot wins. Each call searches the whole list until it
        // finds a match.
        if (object && object->attached_ && object->activeInHierarchy_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace engine
