/*
 * Keeps a single table from instance ids to packed entity handles, which all the static methods
 * share. Deleting an entity does not touch the table, so an entry can outlive its entity until it
 * is removed, replaced or cleaned away.
 */
#include "Gannet/ECS/GNEntityMappingService.h"

#include "Engine/Scene/GameObject.h"

#include <unordered_map>

namespace Gannet {

namespace {

std::unordered_map<int, engine::ecs::PackedEntity>& PackedEntities() {
    // A local static is built on first use, so the table exists however early the first mapping is
    // added.
    static std::unordered_map<int, engine::ecs::PackedEntity> packedEntities;
    return packedEntities;
}

}  // namespace

void GNEntityMappingService::AddMapping(const engine::GameObject& sceneObject,
                                        engine::ecs::PackedEntity entity) {
    PackedEntities().insert_or_assign(sceneObject.instanceId(), entity);
}

void GNEntityMappingService::AddMapping(const engine::GameObject& sceneObject,
                                        const engine::ecs::World& world, int entity) {
    AddMapping(sceneObject, world.PackEntity(entity));
}

void GNEntityMappingService::RemoveMapping(const engine::GameObject& sceneObject) {
    PackedEntities().erase(sceneObject.instanceId());
}

bool GNEntityMappingService::GetEntity(const engine::GameObject& sceneObject,
                                       const engine::ecs::World* world, int& entity) {
    const auto found = PackedEntities().find(sceneObject.instanceId());
    if (found == PackedEntities().end()) {
        entity = 0;
        return false;
    }
    // The id is written before the liveness test, and Unpack fills a separate variable. If the
    // handle has id 7 and its entity was deleted, the caller gets 7 together with false.
    entity = found->second.id;
    int alive = 0;
    return found->second.Unpack(world, alive);
}

bool GNEntityMappingService::GetEntityPacked(const engine::GameObject& sceneObject,
                                             engine::ecs::PackedEntity& entity) {
    const auto found = PackedEntities().find(sceneObject.instanceId());
    if (found == PackedEntities().end()) {
        entity = {};
        return false;
    }
    entity = found->second;
    return true;
}

void GNEntityMappingService::Clean() {
    PackedEntities().clear();
}

}  // namespace Gannet
