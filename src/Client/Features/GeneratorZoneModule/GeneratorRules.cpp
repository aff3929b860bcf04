/*
 * Answers questions about stacks for the generator systems from pools looked up once at
 * construction. CountReady puts each entry through ReadyItem, so both share one meaning of ready.
 */
#include "Client/Features/GeneratorZoneModule/GeneratorRules.h"

#include "Gannet/ECS/GNEntityMappingService.h"

namespace Client {

GeneratorRules::GeneratorRules(engine::ecs::World& world)
    : world_(&world),
      stacks_(&world.GetPool<Stack>()),
      inStacks_(&world.GetPool<InStack>()),
      ignoreTimers_(&world.GetPool<PickupIgnoreTimer>()) {}

int GeneratorRules::ReadyItem(engine::ecs::PackedEntity handle) const {
    int item = 0;
    // Unpack comes first because `item` names an entity only when the handle is alive.
    return handle.Unpack(world_, item) && inStacks_->Has(item) && !ignoreTimers_->Has(item) ? item
                                                                                            : -1;
}

int GeneratorRules::CountReady(const Stack& stack) const {
    int ready = 0;
    for (const std::vector<StackContent>& column : stack.StacksContent) {
        for (const StackContent& entry : column) {
            // Entity 0 counts as an item; only a negative answer means none.
            ready += ReadyItem(entry.StackObject) >= 0 ? 1 : 0;
        }
    }
    return ready;
}

int GeneratorRules::StackEntity(const engine::GameObject* object) const {
    int entity = 0;
    // The null test must precede the dereference for GetEntity.
    return object && Gannet::GNEntityMappingService::GetEntity(*object, world_, entity) &&
                   stacks_->Has(entity)
               ? entity
               : -1;
}

}  // namespace Client
