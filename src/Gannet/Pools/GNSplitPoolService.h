#pragma once
// The pool service: every template of the pools database gets a pool when the service is
// injected (its Init), synchronously: each template is loaded by its asset key, its pool sized
// by its own settings or by those of a loaded scene that has custom ones, and SpawnOnInitCount
// instances are made in advance. Instances are made through the instantiation helper, so their
// views and entity roots are injected and every instance has its entity from the start. Idle
// instances wait inactive under one parent object per scene. Once all pools exist,
// IsInitialized is true (and the context root's groups start running).
//
// A template whose key the asset catalog does not have, or whose file cannot be read, is
// skipped with one warning naming the pool; spawning it then fails like any unknown template.
//
// Steady state allocates nothing: taking an idle instance and giving it back reuse the pools'
// storage and the maps' entries; only making a new instance (a pool that ran dry) allocates.

#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Pools/GNPrefabPool.h"
#include "Gannet/Pools/IGNPoolReset.h"
#include "Gannet/Pools/IGNPoolsService.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/GNScenesDatabase.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class SceneGraph;
class Templates;
class Transform;
namespace ecs {
class World;
}
}  // namespace engine

namespace Gannet {

class GNPoolDestroyWatch;
class GNPrefabContainer;

class GNSplitPoolService : public virtual IGNPoolsService {
    GN_TYPE(GNSplitPoolService, IGNPoolsService)
public:
    using SpawnCallback = std::function<void(engine::GameObject* instance, bool success)>;
    using DespawnCallback = std::function<void(engine::GameObject* instance)>;

    /// Templates are read through `templates`; parents and instances live in `graph`. Both must
    /// outlive the service's use.
    GNSplitPoolService(engine::SceneGraph& graph, engine::Templates& templates);
    /// Stops listening to the objects it made; the objects stay where they are.
    ~GNSplitPoolService() override;
    GNSplitPoolService(const GNSplitPoolService&) = delete;
    GNSplitPoolService& operator=(const GNSplitPoolService&) = delete;

    static void DescribeInjection(GNInjection<GNSplitPoolService>& injection) {
        injection.Method(&GNSplitPoolService::Init);
    }

    /// Makes the pools of every template of `database` (none bound: an error is logged and the
    /// service stays uninitialised, so no system ever runs). `scenes` (may be null) tells which
    /// scene each per-scene setting is for; `worlds` gives the world of the instances' entities.
    /// A second call does nothing.
    void Init(GNPoolsDatabase* database, GNScenesDatabase* scenes, IGNWorldsService* worlds);

    bool IsInitialized() const override { return _isInitialized; }
    bool Spawn(const GNPrefab& prefab, const GNPrefabSpawnSettings& settings,
               engine::GameObject*& instance) override;
    bool Despawn(engine::GameObject* instance) override;

    /// Raised after every spawn request, with the instance (null on failure) and the outcome.
    const SpawnCallback& OnPoolSpawn() const { return _onPoolSpawn; }
    void SetOnPoolSpawn(SpawnCallback callback);
    /// Raised after every accepted return, with the object.
    const DespawnCallback& OnPoolDespawn() const { return _onPoolDespawn; }
    void SetOnPoolDespawn(DespawnCallback callback);

    /// The scene key of pools sized by their template's own settings (an empty id).
    static const GNScene& NoScene();

    /// Idle instances of the template waiting in its pool; 0 without a pool.
    int IdleCount(const GNPrefab& prefab) const;
    /// The template `instance` was made from; null for an object no pool made.
    const GNPrefab* PrefabOf(const engine::GameObject& instance) const;
    /// The object idle instances of `scene` wait under (NoScene(): templates on their own
    /// settings); null while that scene has no parent.
    engine::Transform* SceneParent(const GNScene& scene) const;

private:
    // Creation of the pools (GNSplitPoolServiceCreate.cpp).
    void CreatePool(const GNPrefabContainer& container, const GNPrefab& prefab,
                    const GNScenesDatabase* scenes);
    // The loaded scene's custom settings for the template, or the template's own; `scene`
    // names the scene they came from (none for the template's own).
    GNPoolObjectData SizesFor(const GNPrefabContainer& container, const GNScenesDatabase* scenes,
                              GNScene& scene) const;
    bool IsLoaded(const GNScene& scene, const GNScenesDatabase* scenes) const;
    engine::Transform& ParentFor(const GNScene& scene);
    // A new instance of the pool's template, injected, watched and parked inactive.
    engine::GameObject* MakeInstance(GNPrefabPool& pool);

    // Life of the instances (GNSplitPoolService.cpp).
    void Park(engine::GameObject& instance, const GNPrefabPool& pool);
    void StripPoolRemoveComponents(engine::GameObject& instance) const;
    void ResetComponents(const engine::GameObject& instance) const;
    void Discard(engine::GameObject& instance);
    void Forget(int instanceId);
    void OnInstanceDestroyed(engine::GameObject& instance, GNPrefabPool& pool);

    SpawnCallback _onPoolSpawn = [](engine::GameObject*, bool) {};
    DespawnCallback _onPoolDespawn = [](engine::GameObject*) {};
    bool _isInitialized = false;
    std::unordered_map<GNPrefab, const engine::GameObject*> _gnPrefabToAsset;
    std::unordered_map<GNPrefab, std::unique_ptr<GNPrefabPool>> _gnPrefabToPool;
    // By instance id: ids are never reused, so a freed object is never taken for a live one.
    std::unordered_map<int, GNPrefab> _instanceToGNPrefab;
    std::unordered_map<int, GNPoolDestroyWatch*> _instanceToComponent;
    std::unordered_map<GNScene, std::vector<GNPrefabPool*>> _sceneToPool;
    std::unordered_map<GNScene, engine::Transform*> _sceneParent;
    std::unordered_map<GNScene, GNPoolDestroyWatch*> _sceneParentWatch;
    engine::ecs::World* _ecsWorld = nullptr;
    std::vector<int> _removeComponentHashSet;
    std::unordered_map<int, std::vector<IGNPoolReset*>> _instanceToReset;

    engine::SceneGraph& _graph;
    engine::Templates& _templates;
};

}  // namespace Gannet
