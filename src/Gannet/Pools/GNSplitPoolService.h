#pragma once
// The pool service: every template of the pools database gets a pool when CreatePools is called,
// which the context root does when it starts, once every service's Init has run and the level
// it came with is open. Each template is loaded by its asset key, its pool sized by its own
// settings or by the custom ones of an open level (a scene of the scenes database whose file is
// open in the scene graph), and SpawnOnInitCount instances are made in advance. Instances are
// made through the instantiation helper, so their views and entity roots are injected and every
// instance has its entity from the start. Idle instances wait inactive under one parent object
// per level. When the scenes service has loaded or unloaded a level, the pools are sized again
// for the levels then open.
//
// A template whose key the asset catalog does not have, or whose file cannot be read, gets one
// error line naming its pool and no pool: spawning it fails like any unknown template. The
// others are made all the same and IsInitialized becomes true once every template was tried,
// so one broken template costs its own objects, never the whole game (the context root runs
// no system before IsInitialized). onAssetError is called once per broken template; the game
// ends the run on it with code 1 after that frame, as for any broken asset.
//
// Steady state allocates nothing: taking an idle instance and giving it back reuse the pools'
// storage and the maps' entries; only making a new instance (a pool that ran dry) and sizing
// the pools for a level allocate.

#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Pools/GNPrefabPool.h"
#include "Gannet/Pools/IGNPoolReset.h"
#include "Gannet/Pools/IGNPoolsService.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Scenes/IGNScenesService.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class AssetCatalog;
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

    /// Templates are read through `templates`; parents and instances live in `graph`; levels'
    /// files are found through `catalog`. All must outlive the service's use.
    GNSplitPoolService(engine::SceneGraph& graph, engine::Templates& templates,
                       const engine::AssetCatalog& catalog);
    /// Stops listening to the objects it made and to the scenes service; the objects stay where
    /// they are.
    ~GNSplitPoolService() override;
    GNSplitPoolService(const GNSplitPoolService&) = delete;
    GNSplitPoolService& operator=(const GNSplitPoolService&) = delete;

    static void DescribeInjection(GNInjection<GNSplitPoolService>& injection) {
        injection.Method(&GNSplitPoolService::Init);
    }

    /// Keeps what CreatePools needs: the templates of `database`, the levels of `scenes` (may
    /// be null) that per-scene settings name, and the world of the instances' entities. Listens
    /// to `scenesService` (may be null; bound before this service, so it outlives it) for levels
    /// loaded and unloaded later. Makes nothing: templates with views and entity roots need
    /// every other service initialised first.
    void Init(GNPoolsDatabase* database, GNScenesDatabase* scenes, IGNWorldsService* worlds,
              IGNScenesService* scenesService);
    /// Makes the pools of every template, sized for the levels open now, then reports
    /// IsInitialized. Without a pools database an error is logged and the service stays
    /// uninitialised, so no system ever runs. Does nothing before Init or a second time.
    void CreatePools();

    /// Called after the error line of each template that could not be made. Empty by default.
    std::function<void()> onAssetError;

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
    void CreatePool(const GNPrefabContainer& container, const GNPrefab& prefab);
    // Instances made until SpawnOnInitCount wait idle (at most MaxPoolSize).
    void MakeInAdvance(GNPrefabPool& pool);
    engine::Transform& ParentFor(const GNScene& scene);
    // A new instance of the pool's template, injected, watched and parked inactive.
    engine::GameObject* MakeInstance(GNPrefabPool& pool);

    // Sizes for the open levels (GNSplitPoolServiceLevels.cpp).
    // The template's custom settings for the first of its levels that is open, or its own;
    // `scene` names the level they came from (none for the template's own).
    GNPoolObjectData SizesFor(const GNPrefabContainer& container, GNScene& scene) const;
    // A scene of the scenes database whose file is open in the scene graph.
    bool IsOpen(const GNScene& scene) const;
    // Every pool sized again for the levels open now.
    void SizePools();
    void Resize(GNPrefabPool& pool, const GNScene& scene, const GNPoolObjectData& sizes);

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

    GNPoolsDatabase* _database = nullptr;
    GNScenesDatabase* _scenes = nullptr;
    IGNScenesService* _scenesService = nullptr;
    int _onLevelLoaded = 0;
    int _onLevelUnloaded = 0;

    engine::SceneGraph& _graph;
    engine::Templates& _templates;
    const engine::AssetCatalog& _catalog;
};

}  // namespace Gannet
