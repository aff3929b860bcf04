#pragma once
// Reads: generators whose inputs are on their way (GeneratorZone, GeneratorPickup) and the items
// listed in PickupPackedEntities.
// Writes: once every listed item has landed in the machine and is ready, consumes them (Destroy,
// and their entries taken out of the machine's Stack), empties the list and starts the crafting
// (GeneratorCraftTimer of craftTime) in place of GeneratorPickup.
// Runs: in the per-frame group, right after GeneratorZoneWaitSystem.

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/GeneratorZoneModule/GeneratorRules.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class GeneratorZonePickupSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZonePickupSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Marks `item` for destruction and takes its entry out of the machine's own Stack.
    void Consume(int machine, engine::ecs::PackedEntity handle, int item);

    GeneratorRules _generators;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _calling = nullptr;
    engine::ecs::Pool<GeneratorZone>* _zones = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
    engine::ecs::Pool<GeneratorPickup>* _pickups = nullptr;
    engine::ecs::Pool<GeneratorCraftTimer>* _craftTimers = nullptr;
};

}  // namespace Client
