/*
 * Turns a worker point into a live worker: takes a copy from the pools, looks up its entity, warps
 * its agent and marks it. Failure is reported through HiredWorker rather than thrown, as a step
 * that fails leaves its field at the default.
 */
#include "Client/Features/PayZoneModule/WorkerHiring.h"

#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

HiredWorker SpawnWorker(Gannet::IGNPoolsService& pools, engine::ecs::World& world,
                        const WorkerPoint& point, const engine::Transform* place) {
    Gannet::GNPrefabSpawnSettings spawn;
    if (place) {
        spawn.Position = place->position();
        spawn.Rotation = place->rotation();
    }
    HiredWorker hired;
    if (!pools.Spawn(point.gnPrefab, spawn, hired.object)) {
        hired.object = nullptr;
        return hired;
    }
    int entity = 0;
    if (Gannet::GNEntityMappingService::GetEntity(*hired.object, &world, entity)) {
        hired.entity = entity;
        // The agent owns its object's place: it joined the crowd where the object last stood.
        auto& agents = world.GetPool<NavMeshAgentRef>();
        if (agents.Has(entity)) {
            // With a null place, Position was never set, so the agent goes to the origin.
            agents.Get(entity).agent->Warp(spawn.Position.value_or(glm::vec3(0.0f)));
        }
        auto& spawned = world.GetPool<Spawned>();
        // The copy may already carry the mark, so it is added only when absent.
        if (!spawned.Has(entity)) {
            spawned.Add(entity);
        }
    }
    return hired;
}

}  // namespace Client
