#pragma once
// A scene object: a name, a layer, an active flag, a transform (which holds the hierarchy) and
// an ordered list of components. Objects are owned by the scene graph; everything else holds
// plain pointers, valid until the object is removed at the end of the frame it was destroyed in.

#include "Engine/Core/SceneMemory.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class ComponentType;

class GameObject : public InSceneMemory {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique among live objects and components; never reused within the process.
    int instanceId() const { return instanceId_; }
    /// 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Changes the own flag; components whose effective state changes, in this object and every
    /// descendant, get OnEnable or OnDisable.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The scene of the hierarchy's root; null for a detached object (a template).
    Scene* scene() const { return scene_; }
    SceneGraph& graph() const { return *graph_; }
    /// Part of the live world (not a detached template or a tree still being built).
    bool attached() const { return attached_; }
    /// Destroy was asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    /// Adds a component. On a live object it is awoken at once, then enabled if the object is
    /// active; on a detached object the callbacks wait until the tree is attached.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    /// Adds a component of a registered type, default-constructed.
    Component& AddComponent(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Changes whenever a component joins or leaves the object, to a value no other object of the
    /// graph has had: a holder of what it found among the components knows when to look again.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    /// The first component of type T (or derived from it) on this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    /// Appends every component of type T on this object to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
    }
    /// This object first, then its ancestors. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject& o = t->gameObject();
            if (!includeInactive && !o.activeInHierarchy())
                continue;
            if (T* found = o.GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    /// This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree([&](const GameObject& object) {
            if (found || (!includeInactive && !object.activeInHierarchy_)) {
                return false;
            }
            found = object.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitTree([&](const GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy_) {
                return false;  // an inactive object's whole subtree is inactive
            }
            object.GetComponents(out);
            return true;
        });
    }

    /// Calls `visit(GameObject&)` on this object, then on its descendants depth first in child
    /// order, going below an object only where `visit` returns true. A loop, not a recursion, so
    /// any depth is safe, and it allocates nothing once the graph's walks have warmed up. Like a
    /// recursion over child indexes, it also visits children that a visit adds; a visit may start
    /// other walks.
    template <class Visit>
    void VisitTree(Visit visit) const {
        WalkTree(&visit, [](void* context, GameObject& object) -> bool {
            return (*static_cast<Visit*>(context))(object);
        });
    }

private:
    friend class SceneGraph;
    friend class Transform;
    GameObject(SceneGraph& graph, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void WalkTree(void* visit, bool (*step)(void* visit, GameObject& object)) const;

    SceneGraph* graph_;
    std::string name_;
    int instanceId_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool attached_ = false;
    bool destroyRequested_ = false;
    bool removalListed_ = false;  // in the graph's list of what the removal pass frees
    Scene* scene_ = nullptr;
    std::size_t storageIndex_ = 0;  // slot in the graph's object list
    std::uint64_t componentsVersion_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
