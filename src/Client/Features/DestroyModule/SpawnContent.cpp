/*
 * Takes an instance from the pools, looks up the entity mapped to it in the given world and marks
 * that entity Spawned, so that callers go on with an entity index alone.
 */
#include "Client/Features/DestroyModule/SpawnContent.h"

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Gannet/ECS/GNEntityMappingService.h"

namespace Client {

int SpawnContent(Gannet::IGNPoolsService& pools, engine::ecs::World& world,
                 const Gannet::GNPrefab& prefab, const glm::vec3& position,
                 const glm::quat& rotation, engine::Transform* parent) {
    Gannet::GNPrefabSpawnSettings settings;
    settings.Position = position;
    settings.Rotation = rotation;
    settings.Parent = parent;
    engine::GameObject* instance = nullptr;
    int entity = 0;
    // Spawn has to succeed before `instance` may be dereferenced, so the order of these two tests
    // matters.
    if (!pools.Spawn(prefab, settings, instance) ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, &world, entity)) {
        return -1;
    }
    auto& spawned = world.GetPool<Spawned>();
    if (!spawned.Has(entity)) {
        spawned.Add(entity);
    }
    return entity;
}

}  // namespace Client
