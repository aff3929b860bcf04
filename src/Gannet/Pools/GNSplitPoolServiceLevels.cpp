// Sizing the pools for the levels open: a template's custom settings for a level count while a
// scene loaded from that level's file is open.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Pools/GNSplitPoolService.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Gannet {

// Picks the first entry, in database order, that has custom settings and an open scene: if entries
// for levels A and B both qualify, A's sizes win. The chosen level goes out through scene,
// NoScene() if none qualifies. CollectionChecks comes from the template either way.
GNPoolObjectData GNSplitPoolService::SizesFor(const GNPrefabContainer& container,
                                              GNScene& scene) const {
    const GNSplitPrefabData& data = container.PrefabData();
    for (const GNPoolSceneData& sceneData : data.PoolSceneData()) {
        if (sceneData.CustomSettings() && IsOpen(sceneData.Scene())) {
            scene = sceneData.Scene();
            return GNPoolObjectData(data.CollectionChecks(), sceneData.MaxPoolSize(),
                                    sceneData.DefaultCapacity(), sceneData.SpawnOnInitCount());
        }
    }
    scene = NoScene();
    // Returns only the GNPoolObjectData part of the template's data, its default sizes.
    return data;
}

// Goes from the scene's id to its database entry, then to a file, and looks for a loaded scene
// from that file. The first entry with the id decides; without a scenes database or a matching
// entry the answer is false.
bool GNSplitPoolService::IsOpen(const GNScene& scene) const {
    if (!_scenes || scene.IsNone()) {
        return false;
    }
    for (const GNScenesGroupContainer& group : _scenes->Groups()) {
        for (const GNSceneContainer& entry : group.Scenes()) {
            if (entry.Id() != scene.Id()) {
                continue;
            }
            // A key of the catalog, else a file path, as the scene manager takes it.
            const std::string& path = entry.Scene().ScenePath();
            const std::filesystem::path file =
                _catalog.PathOf(path).value_or(std::filesystem::path(path));
            return std::ranges::any_of(_graph.scenes(), [&file](const auto& open) {
                std::error_code unreadable;
                return open->isLoaded() && !open->path().empty() &&
                       std::filesystem::equivalent(open->path(), file, unreadable);
            });
        }
    }
    return false;
}

void GNSplitPoolService::SizePools() {
    for (const GNPrefabsGroupContainer& group : _database->PrefabsGroupContainers()) {
        for (const GNPrefabContainer& container : group.PrefabContainers()) {
            const auto found = _gnPrefabToPool.find(GNPrefab(container.Id(), container.Name()));
            // CreatePool may have rejected this template, which then has no pool to size.
            if (found == _gnPrefabToPool.end()) {
                continue;
            }
            GNScene scene = NoScene();
            const GNPoolObjectData sizes = SizesFor(container, scene);
            Resize(*found->second, scene, sizes);
        }
    }
}

void GNSplitPoolService::Resize(GNPrefabPool& pool, const GNScene& scene,
                                const GNPoolObjectData& sizes) {
    // Sizes are chosen together with the scene, so the same scene means there is nothing to
    // change. It also ensures that the two lists below are different ones.
    if (pool.Scene() == scene) {
        return;
    }
    std::vector<GNPrefabPool*>& before = _sceneToPool[pool.Scene()];
    // Must come before pool.Resize, while pool.Scene() still names the list that holds the pool.
    // The erase needs the pool to be there, which CreatePool and the next line ensure.
    before.erase(std::ranges::find(before, &pool));
    _sceneToPool[scene].push_back(&pool);
    std::vector<engine::GameObject*> surplus;
    pool.Resize(scene, sizes, surplus);
    for (engine::GameObject* instance : surplus) {
        Discard(*instance);
    }
    // Only idle instances move to the new scene's parent; those in use stay where they are.
    engine::Transform& parent = ParentFor(scene);
    for (engine::GameObject* instance : pool.Idle()) {
        instance->transform().SetParent(&parent, true);
    }
    // Runs last because it reads the new sizes and scene. With 3 idle, SpawnOnInitCount 8 and
    // MaxPoolSize 10, it makes 5 more.
    MakeInAdvance(pool);
}

}  // namespace Gannet
