/*
 * Turns a stored handle back into a usable id, checking the range first because GetEntityGen
 * throws for ids outside the used slots.
 */
#include "Engine/Ecs/PackedEntity.h"

#include "Engine/Ecs/World.h"

namespace engine::ecs {

bool PackedEntity::Unpack(const World* world, int& entity) const {
    const bool alive = world != nullptr && world->IsAlive() && id >= 0 &&
                       id < world->GetUsedEntitiesCount() && gen > 0 &&
                       world->GetEntityGen(id) == gen;
    entity = alive ? id : -1;
    return alive;
}

}  // namespace engine::ecs
