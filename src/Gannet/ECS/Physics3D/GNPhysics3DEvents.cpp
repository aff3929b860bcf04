/*
 * Resolves both sides of a contact to entities, for providers to call before they touch an event.
 */
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

#include "Gannet/ECS/GNEntityMappingService.h"

namespace Gannet {

bool GNResolveContact(const engine::ecs::World* world, engine::ecs::PackedEntity self,
                      const engine::GameObject& other, int& selfId,
                      engine::ecs::PackedEntity& otherHandle) {
    // If self proves dead afterwards, otherHandle has already been written, so callers must go by
    // the result.
    if (!GNEntityMappingService::GetEntityPacked(other, otherHandle)) {
        return false;
    }
    return self.Unpack(world, selfId);
}

}  // namespace Gannet
