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
#include "Gannet/Scenes/GNScenesDatabase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Gannet {

GNSplitPoolService::GNSplitPoolService(engine::SceneGraph& graph, engine::Templates& templates)
    : _graph(graph), _templates(templates) {}

const GNScene& GNSplitPoolService::NoScene() {
    static const GNScene none({}, {});
    return none;
}

GNSplitPoolService::~GNSplitPoolService() {
    for (auto& [id, watch] : _instanceToComponent) {
        watch->Detach();
    }
    for (auto& [scene, watch] : _sceneParentWatch) {
        watch->Detach();
    }
}

void GNSplitPoolService::Init(GNPoolsDatabase* database, GNScenesDatabase* scenes,
                              IGNWorldsService* worlds) {
    if (_isInitialized) {
        return;
    }
    if (!worlds) {
        throw std::logic_error("pool service: no worlds service is bound");
    }
    if (!database) {
        engine::LogError(
            "pool service: no pools database is bound, so no pool is made and no "
            "system runs");
        return;
    }
    _ecsWorld = &worlds->Default();
    _removeComponentHashSet = GNPoolRemoveTypes::Ids();
    for (const GNPrefabsGroupContainer& group : database->PrefabsGroupContainers()) {
        for (const GNPrefabContainer& container : group.PrefabContainers()) {
            CreatePool(container, GNPrefab(container.Id(), group.Name() + "/" + container.Name()),
                       scenes);
        }
    }
    _isInitialized = true;
}

void GNSplitPoolService::CreatePool(const GNPrefabContainer& container, const GNPrefab& prefab,
                                    const GNScenesDatabase* scenes) {
    if (_gnPrefabToPool.contains(prefab)) {
        engine::LogWarning("pool \"{}\" skipped: its id {} is another template's", prefab.Name(),
                           prefab.Id());
        return;
    }
    const engine::GameObject* asset = nullptr;
    try {
        asset = &_templates.Get(container.PrefabData().PrefabAssetReference());
    } catch (const engine::AssetError& error) {
        engine::LogWarning("pool \"{}\" skipped: {}", prefab.Name(), error.what());
        return;
    }
    GNScene scene = NoScene();
    const GNPoolObjectData sizes = SizesFor(container, scenes, scene);
    _gnPrefabToAsset.emplace(prefab, asset);
    auto pool = std::make_unique<GNPrefabPool>(prefab, scene, *asset, sizes);
    GNPrefabPool& created = *pool;
    _gnPrefabToPool.emplace(prefab, std::move(pool));
    _sceneToPool[scene].push_back(&created);

    // Made in advance only up to what the pool keeps: more would be destroyed at once.
    const int inAdvance = std::min(sizes.SpawnOnInitCount(), sizes.MaxPoolSize());
    for (int i = 0; i < inAdvance; ++i) {
        if (engine::GameObject* instance = MakeInstance(created)) {
            created.Return(*instance);
        }
    }
}

GNPoolObjectData GNSplitPoolService::SizesFor(const GNPrefabContainer& container,
                                              const GNScenesDatabase* scenes,
                                              GNScene& scene) const {
    const GNSplitPrefabData& data = container.PrefabData();
    for (const GNPoolSceneData& sceneData : data.PoolSceneData()) {
        if (sceneData.CustomSettings() && IsLoaded(sceneData.Scene(), scenes)) {
            scene = sceneData.Scene();
            return GNPoolObjectData(data.CollectionChecks(), sceneData.MaxPoolSize(),
                                    sceneData.DefaultCapacity(), sceneData.SpawnOnInitCount());
        }
    }
    scene = NoScene();
    return data;
}

bool GNSplitPoolService::IsLoaded(const GNScene& scene, const GNScenesDatabase* scenes) const {
    if (!scenes || scene.IsNone()) {
        return false;
    }
    for (const GNScenesGroupContainer& group : scenes->Groups()) {
        for (const GNSceneContainer& entry : group.Scenes()) {
            if (entry.Id() == scene.Id()) {
                const GNSceneAsset& asset = entry.Scene();
                return _graph.FindScene(asset.ScenePath()) != nullptr ||
                       (!asset.SceneName().empty() &&
                        _graph.FindScene(asset.SceneName()) != nullptr);
            }
        }
    }
    return false;
}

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
    if (!resets.empty()) {
        _instanceToReset.emplace(id, std::move(resets));
    }
    instance->SetActive(false);
    return instance;
}

}  // namespace Gannet
