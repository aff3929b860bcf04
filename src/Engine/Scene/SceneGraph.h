#pragma once
// The live world of scene objects: owns every object and scene, hands out instance ids, and
// drives the components' life cycle for the frame loop (starts, fixed updates, updates, late
// updates, and the removal of destroyed objects at the end of the frame).
//
// Trees can also be built detached: objects made with CreateDetached get no callbacks and are
// in no scene until Attach puts them into the world. Templates stay detached; loaders build a
// whole file detached so that a failure leaves nothing behind.

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SlotSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ComponentRegistry;
class ReferenceMap;
class Time;
class Random;
class Routines;
struct Screen;

/// The engine services components reach through their graph.
struct SceneServices {
    const ComponentRegistry& registry;
    Time& time;
    Random& random;
    Routines& routines;
    /// The screen the graph is shown on, which cameras measure; null for a bare graph.
    const Screen* screen = nullptr;
};

/// Told once per removal pass, after the last removal callback and before anything is freed,
/// while everything that goes still answers destroyRequested(): a holder of plain pointers into
/// the scene (the tweens) drops those that are about to dangle. It must run no game code.
class RemovalObserver {
public:
    virtual void BeforeFree() = 0;

protected:
    ~RemovalObserver() = default;
};

class SceneGraph {
public:
    explicit SceneGraph(SceneServices services);
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    const ComponentRegistry& registry() const { return services_.registry; }
    Time& time() const { return services_.time; }
    Random& random() const { return services_.random; }
    Routines& routines() const { return services_.routines; }
    /// The screen the graph is shown on. Throws std::logic_error for a graph made without one.
    const Screen& screen() const;

    // Scenes. There is always an active scene: the graph starts with an empty "Untitled" one.
    Scene& CreateScene(std::string name, std::string path = {});
    Scene& activeScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// The first loaded scene with this name or path, or null.
    Scene* FindScene(std::string_view nameOrPath) const;
    /// Destroys every root object of the scene; the scene itself goes at the end of the frame.
    /// When it was the active one, the first other loaded scene becomes active.
    void UnloadScene(Scene& scene);

    // Objects.
    /// A live object at the root of the active scene, or under `parent` (in its scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// An object outside the world: no callbacks, no scene, until Attach.
    GameObject& CreateDetached(std::string name);
    /// Puts a detached tree into the world, at the root of `scene` or under `parent`: every
    /// component of the tree is awoken (depth first, in order), then every component that is
    /// active and enabled is enabled and queued for Start.
    void Attach(GameObject& root, Scene& scene);
    void Attach(GameObject& root, Transform& parent);
    /// Attaches several detached trees to `scene` as one: every tree joins the world before the
    /// first Awake runs.
    void Attach(std::span<GameObject* const> roots, Scene& scene);
    /// Frees a detached tree at once, without callbacks.
    void DestroyDetached(GameObject& root);

    /// A copy of `original` and its children with their components; references inside the copy
    /// that pointed into the original tree point to the copy. The root's name gets " (Clone)".
    /// The copy keeps the original's local values, under `parent` or at the root of the active
    /// scene, and is live (attached) when this returns.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// The same copy, left detached (for building trees and pools).
    GameObject& CloneDetached(const GameObject& original);

    /// The object, its children and their components go at the end of the frame (OnDisable where
    /// enabled, then OnDestroy). Until then they keep working. Asking twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    /// Observers are told in the order they were added; one must be removed before it goes.
    void AddRemovalObserver(RemovalObserver& observer);
    void RemoveRemovalObserver(RemovalObserver& observer);

    /// A number that changes whenever the graph's hierarchy changes shape: an object joins,
    /// leaves, moves, is re-ordered, activated or deactivated, or one gains, loses, enables or
    /// disables a component. What caches a walk of the hierarchy compares it.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    /// Number of attached objects alive (destroy requested included until removal).
    int objectCount() const;
    /// The first attached, active object with this name, or null.
    GameObject* Find(std::string_view name) const;

    // The frame loop's steps. An exception from a component's callback is logged with the
    // object's name and the step goes on with the next component.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RemoveDestroyed();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static std::vector<GameObject*>& RootsOf(Scene& scene) { return scene.roots_; }

    // Creation and attachment (SceneGraph.cpp).
    GameObject& NewObject(std::string name);
    void AddComponentTo(GameObject& object, std::unique_ptr<Component> component);
    // Brings a tree that is already linked into the live hierarchy to life: flags, live list,
    // every Awake, then every OnEnable.
    void AttachTree(GameObject& root);
    void JoinLive(GameObject& object);
    void AwakeTree(GameObject& object);
    void CheckOwned(const GameObject& object) const;
    // Throws std::invalid_argument unless the scene is this graph's and still loaded.
    void CheckLoaded(const Scene& scene) const;

    // Hierarchy and activation (SceneGraphHierarchy.cpp).
    void Reparent(Transform& child, Transform* parent, bool worldPositionStays);
    void Unlink(GameObject& object);
    void LinkUnder(GameObject& object, Transform& parent);
    void HierarchyChanged() { ++hierarchyVersion_; }
    static void SetTreeScene(GameObject& object, Scene* scene);
    // Recomputes activeInHierarchy below `object` (all of it with `force`, else only where it
    // changes) and returns whether anything changed.
    static bool UpdateActiveFlags(GameObject& object, bool force);
    void RefreshActiveInHierarchy(GameObject& object);
    // The one place that decides OnEnable / OnDisable: compares the component's effective state
    // with what it was last told.
    void RefreshEnabled(Component& component);
    void RefreshEnabledInTree(GameObject& object);
    // A started, enabled component is in the pass of each hook its class overrides, or has not
    // yet been seen to leave to the base.
    void JoinHookPasses(const Component& component);
    void LeaveHookPasses(const Component& component);

    // Frame steps (SceneGraphFrame.cpp).
    void Invoke(Component& component, void (Component::*callback)(), const char* step);
    // Calls the hook of every started, enabled component whose class overrides it.
    void RunPass(void (Component::*callback)(), int hook, const char* step);

    // Removal (SceneGraphRemoval.cpp).
    // One round of removal callbacks over everything asked for; true when any was sent.
    bool NotifyRemovals();
    bool NotifyRemoval(GameObject& root);
    bool NotifyRemoval(Component& component);
    void FreeRemoved();
    void UnlinkRemoved();
    void ReleaseComponent(Component& component);
    void FreeDetachedTree(GameObject& object);
    // Closes the holes that freeing left in the object and live lists once they make up half
    // of a list: a removal costs the same however large the world.
    void CompactIfSparse();
    void CompactObjects();
    void CompactLiveComponents();
    void DropUnloadedScenes();

    // Cloning (SceneGraphClone.cpp).
    void CheckCloneable(const GameObject& original) const;
    class CloneMap;
    void CopyTree(const GameObject& original, GameObject& copy, CloneMap& map);
    void RemapTree(GameObject& copy, const ReferenceMap& map);

    SceneServices services_;
    int nextInstanceId_ = 1;
    int nextSceneHandle_ = 1;
    std::uint64_t nextCreationOrder_ = 1;
    std::uint64_t nextComponentsVersion_ = 1;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;  // attached and detached; nulls are holes
    std::size_t objectHoles_ = 0;
    int attachedCount_ = 0;
    std::vector<Component*> liveComponents_;  // creation order; nulls are holes
    std::size_t liveHoles_ = 0;
    // Slots of the live list in each hook's pass, by Component::HookIndex.
    std::array<SlotSet, Component::kHookCount> hookPasses_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startingNow_;  // RunStarts' batch; keeps capacity
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    // Every object of the trees going in this removal pass, each once.
    std::vector<GameObject*> removedObjects_;
    std::vector<RemovalObserver*> removalObservers_;
    // Scratch of UnlinkRemoved: the lists that lose objects in a removal pass, each with one
    // object it loses.
    std::vector<std::pair<Transform*, Transform*>> prunedParents_;
    std::vector<std::pair<Scene*, GameObject*>> prunedScenes_;
    bool sceneUnloadPending_ = false;
    int stepDepth_ = 0;      // frame steps running (callbacks may nest them)
    bool starting_ = false;  // RunStarts running
    bool removing_ = false;  // RemoveDestroyed running
    // Scratch of the hierarchy walks, which keep their capacity (GameObject::VisitTree and
    // Transform::UpdateWorld): trees are walked by loops, never by recursion.
    struct WalkFrame {
        GameObject* object = nullptr;
        std::size_t next = 0;  // the next child to visit
    };
    std::vector<WalkFrame> walkFrames_;
    std::vector<const Transform*> worldChain_;
};

}  // namespace engine
