/*
 * Spawns a set number of pooled items for the object's own stack and hands each to that stack.
 * PostInit does it all in one pass: it checks the services, finds the object's entity, spawns the
 * items aimed at it, then marks the stack for laying out.
 */
#include "Client/Views/StackFillView.h"

#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <stdexcept>
#include <string>

namespace Client {

void StackFillView::PostInit() {
    GNView::PostInit();
    const std::string where = "stack fill '" + engine::Excerpt(gameObject().name()) + "': ";
    if (!_poolsService || !_worldsService) {
        throw std::logic_error(where + "no pool or worlds service is bound");
    }
    engine::ecs::World& world = _worldsService->Default();
    int owner = 0;
    // GetEntity fills owner, so it has to succeed before the Stack pool is asked about that
    // entity.
    if (!Gannet::GNEntityMappingService::GetEntity(gameObject(), &world, owner) ||
        !world.GetPool<Stack>().Has(owner)) {
        throw std::logic_error(where + "the object has no entity with a Stack");
    }
    // A count of zero or less spawns nothing, yet the stack is still marked below.
    for (int i = 0; i < count; ++i) {
        const int item =
            SpawnContent(*_poolsService, world, prefab, gameObject().transform().position());
        // A negative entity is how SpawnContent reports that it made no item.
        if (item < 0) {
            throw std::logic_error(where + "the pools give no '" + engine::Excerpt(prefab.Name()) +
                                   "'");
        }
        world.GetPool<PickupAction>().Add(item).PickupTargetPackedEntity = world.PackEntity(owner);
    }
    // Re-laid from now on, as a spawner's target is.
    if (!world.GetPool<StackUpdate>().Has(owner)) {
        // Added only if absent, since the owner may already carry the mark.
        world.GetPool<StackUpdate>().Add(owner);
    }
}

}  // namespace Client
