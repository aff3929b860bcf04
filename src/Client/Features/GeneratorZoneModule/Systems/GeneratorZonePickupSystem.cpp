/*
 * Turns a machine's called-in items into a running craft. Each frame it walks the machines in the
 * pickup phase and tests the handles that GeneratorZoneWaitSystem listed; once all are ready,
 * Consume takes them one by one and the machine moves to the craft phase. Until then nothing about
 * the machine changes, so the test simply repeats next frame.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZonePickupSystem.h"

#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"

#include <algorithm>

namespace Client {

void GeneratorZonePickupSystem::Setup(engine::ecs::Systems& systems,
                                      Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _generators = GeneratorRules(*_world);
    _calling = &_world->Filter<GeneratorZone>().Inc<GeneratorPickup>().End();
    _zones = &_world->GetPool<GeneratorZone>();
    _stacks = &_world->GetPool<Stack>();
    _destroys = &_world->GetPool<Client::Destroy>();
    _pickups = &_world->GetPool<GeneratorPickup>();
    _craftTimers = &_world->GetPool<GeneratorCraftTimer>();
}

void GeneratorZonePickupSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int machine : *_calling) {
        GeneratorZone& zone = _zones->Get(machine);
        const bool arrived = Extensions::AllValue(zone.PickupPackedEntities,
                                                  [this](engine::ecs::PackedEntity handle) {
                                                      return _generators.ReadyItem(handle) >= 0;
                                                  });
        // All or nothing: with two of three items ready, none is consumed yet.
        if (!arrived) {
            continue;
        }
        for (const engine::ecs::PackedEntity handle : zone.PickupPackedEntities) {
            Consume(machine, handle, _generators.ReadyItem(handle));
        }
        // GeneratorZoneWaitSystem appends to this list, so handles left here would be tested again
        // in the next round.
        zone.PickupPackedEntities.clear();
        GeneratorCraftTimer& craft = _craftTimers->Add(machine);
        craft.Timer = 0.0f;
        craft.MaxTimer = zone.craftTime;
        // The craft timer is already on, so the machine is at no point without a phase, which
        // GeneratorZoneWaitSystem would take for idle.
        _pickups->Del(machine);
    }
}

void GeneratorZonePickupSystem::Consume(int machine, engine::ecs::PackedEntity handle, int item) {
    if (!_destroys->Has(item)) {
        _destroys->Add(item).DelayTimer = 0.0f;
    }
    if (!_stacks->Has(machine)) {
        return;
    }
    const StackContent entry(handle, glm::vec3(0.0f));
    // The search ends at the first match, so at most one entry is taken out.
    for (std::vector<StackContent>& column : _stacks->Get(machine).StacksContent) {
        const auto found = std::ranges::find(column, entry);
        if (found != column.end()) {
            column.erase(found);
            return;
        }
    }
}

}  // namespace Client
