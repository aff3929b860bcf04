// Making the pools: templates loaded, pools sized, parents made, instances made in advance.

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNInstantiate.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNPoolDestroyWatch.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Gannet {

// Only keeps references to the graph, templates and catalog, so all three must outlive the
// service. The service does nothing until Init and then CreatePools have run.
GNSplitPoolService::GNSplitPoolService(engine::SceneGraph& graph, engine::Templates& templates,
                                       const engine::AssetCatalog& catalog)
    : _graph(graph), _templates(templates), _catalog(catalog) {}

// Stands for "no level". Pools on their default sizes use it as their key in _sceneToPool and
// _sceneParent, so they share one list and one parent.
const GNScene& GNSplitPoolService::NoScene() {
    static const GNScene none({}, {});
    return none;
}

// The level handlers and the watch callbacks capture this, so all are disconnected before the
// members they use go away. Both handlers are added in the same branch of Init that sets
// _scenesService, so the pointer also tells whether there is anything to remove.
GNSplitPoolService::~GNSplitPoolService() {
    if (_scenesService) {
        _scenesService->OnSceneLoaded().Remove(_onLevelLoaded);
        _scenesService->OnSceneUnloaded().Remove(_onLevelUnloaded);
    }
    for (auto& [id, watch] : _instanceToComponent) {
        watch->Detach();
    }
    for (auto& [scene, watch] : _sceneParentWatch) {
        watch->Detach();
    }
}

void GNSplitPoolService::Init(GNPoolsDatabase* database, GNScenesDatabase* scenes,
                              IGNWorldsService* worlds, IGNScenesService* scenesService) {
    // Checked before any member changes, so a failed Init leaves the service as it was.
    if (!worlds) {
        throw std::logic_error("pool service: no worlds service is bound");
    }
    _database = database;
    _scenes = scenes;
    _ecsWorld = &worlds->Default();
    // Subscribes once, to the first scenes service given. A later Init replaces the databases and
    // the world but adds no second pair of handlers, which would size the pools twice for each
    // level change.
    if (scenesService && !_scenesService) {
        _scenesService = scenesService;
        // A level that changes before the pools exist counts when they are made.
        const auto resize = [this](const GNScene&) {
            if (_isInitialized) {
                SizePools();
            }
        };
        _onLevelLoaded = scenesService->OnSceneLoaded().Add(resize);
        _onLevelUnloaded = scenesService->OnSceneUnloaded().Add(resize);
    }
}

// Does nothing before Init or after a first success. Without a database the flag stays false, so
// the call can be repeated after an Init that supplies one. A template that CreatePool rejects is
// skipped, and the others still get their pools.
void GNSplitPoolService::CreatePools() {
    if (_isInitialized || !_ecsWorld) {
        return;
    }
    if (!_database) {
        engine::LogError(
            "pool service: no pools database is bound, so no pool is made and no "
            "system runs");
        return;
    }
    _removeComponentHashSet = GNPoolRemoveTypes::Ids();
    for (const GNPrefabsGroupContainer& group : _database->PrefabsGroupContainers()) {
        for (const GNPrefabContainer& container : group.PrefabContainers()) {
            // The key's name here is "Group/Name", while SizePools looks the pool up with the bare
            // container name, so that lookup relies on GNPrefab comparing by id.
            CreatePool(container, GNPrefab(container.Id(), group.Name() + "/" + container.Name()));
        }
    }
    _isInitialized = true;
}

void GNSplitPoolService::CreatePool(const GNPrefabContainer& container, const GNPrefab& prefab) {
    if (_gnPrefabToPool.contains(prefab)) {
        engine::LogError("pool \"{}\" not made: its id {} is another template's", prefab.Name(),
                         prefab.Id());
        if (onAssetError) {
            onAssetError();
        }
        return;
    }
    const engine::GameObject* asset = nullptr;
    // An asset that fails to load costs only its own pool. Nothing has been stored yet, so the
    // early return leaves no half-made entry in the maps.
    try {
        asset = &_templates.Get(container.PrefabData().PrefabAssetReference());
    } catch (const engine::AssetError& error) {
        engine::LogError("pool \"{}\" not made, its objects cannot be spawned: {}", prefab.Name(),
                         error.what());
        if (onAssetError) {
            onAssetError();
        }
        return;
    }
    // SizesFor overwrites this with the level whose settings it chose, so the pool's scene and
    // sizes match.
    GNScene scene = NoScene();
    const GNPoolObjectData sizes = SizesFor(container, scene);
    _gnPrefabToAsset.emplace(prefab, asset);
    auto pool = std::make_unique<GNPrefabPool>(prefab, scene, *asset, sizes);
    // Taken before the unique_ptr is moved into the map. The pool itself stays at the same
    // address, which _sceneToPool and the instances' watch callbacks depend on.
    GNPrefabPool& created = *pool;
    _gnPrefabToPool.emplace(prefab, std::move(pool));
    _sceneToPool[scene].push_back(&created);
    MakeInAdvance(created);
}

void GNSplitPoolService::MakeInAdvance(GNPrefabPool& pool) {
    // Only up to what the pool keeps: more would be destroyed at once.
    const GNPoolObjectData& sizes = pool.Sizes();
    // With SpawnOnInitCount 10 and MaxPoolSize 4 the target is 4. Idle instances count towards it,
    // so a pool that already holds 3 gets one more.
    const int inAdvance = std::min(sizes.SpawnOnInitCount(), sizes.MaxPoolSize());
    while (pool.IdleCount() < inAdvance) {
        engine::GameObject* instance = MakeInstance(pool);
        // Without an instance IdleCount would not grow, and the loop would never end.
        if (!instance) {
            return;
        }
        pool.Return(*instance);
    }
}

// Finds or makes the object that idle instances of one scene's pools hang under. The watch drops
// both map entries when that object is destroyed, so a dead transform is not handed out
// afterwards.
engine::Transform& GNSplitPoolService::ParentFor(const GNScene& scene) {
    if (const auto found = _sceneParent.find(scene); found != _sceneParent.end()) {
        return *found->second;
    }
    engine::GameObject& parent =
        _graph.CreateObject("Pool " + (scene.IsNone() ? std::string("Default") : scene.Name()));
    auto& watch = parent.AddComponent<GNPoolDestroyWatch>([this, scene](engine::GameObject&) {
        // Its idle instances go with it and report themselves; a new parent is made when one
        // is needed again.
        _sceneParent.erase(scene);
        _sceneParentWatch.erase(scene);
    });
    _sceneParent.emplace(scene, &parent.transform());
    _sceneParentWatch.emplace(scene, &watch);
    return parent.transform();
}

// Makes one inactive instance and records it by instance id, but does not put it among the pool's
// idle ones; that is left to the caller, as MakeInAdvance does with Return. Null means that
// nothing was made or recorded.
engine::GameObject* GNSplitPoolService::MakeInstance(GNPrefabPool& pool) {
    engine::GameObject* instance = GNInstantiate(&pool.Asset(), &ParentFor(pool.Scene()), false);
    if (!instance) {
        return nullptr;
    }
    const int id = instance->instanceId();
    auto& watch = instance->AddComponent<GNPoolDestroyWatch>(
        [this, &pool](engine::GameObject& destroyed) { OnInstanceDestroyed(destroyed, pool); });
    _instanceToGNPrefab.emplace(id, pool.Prefab());
    _instanceToComponent.emplace(id, &watch);
    std::vector<IGNPoolReset*> resets;
    instance->GetComponentsInChildren(resets, true);
    // The reset components are gathered once, here, so one added to the instance later is not in
    // the list. An instance without them gets no entry.
    if (!resets.empty()) {
        _instanceToReset.emplace(id, std::move(resets));
    }
    instance->SetActive(false);
    return instance;
}

}  // namespace Gannet
