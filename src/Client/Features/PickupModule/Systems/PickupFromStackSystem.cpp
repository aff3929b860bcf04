/*
 * Moves items out of a zone's stack and over to the carrier in the zone. Tick picks the carrier
 * and the mode; PickupOnce and PickupAll then choose items through RestingItem, retarget them
 * through SetPickupComponents and erase their entries from the columns. Each served zone is marked
 * for re-laying and paused, and the pause also takes it out of the filter Tick walks.
 */
#include "Client/Features/PickupModule/Systems/PickupFromStackSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"

namespace Client {

void PickupFromStackSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _rules = StackRules(*_world, "PickupFromStackSystem");
    // A zone on cooldown carries PickupIgnoreTimer and drops out here, so Tick needs no timer
    // check of its own.
    _zones = &_world->Filter<PickupZone>().Inc<CanInteract>().Exc<PickupIgnoreTimer>().End();
    _pickupZones = &_world->GetPool<PickupZone>();
    _canInteract = &_world->GetPool<CanInteract>();
    _stacks = &_world->GetPool<Stack>();
    _pickups = &_world->GetPool<Pickup>();
    _inStacks = &_world->GetPool<InStack>();
    _moves = &_world->GetPool<StackMove>();
    _marks = &_world->GetPool<StackUpdate>();
    _pauses = &_world->GetPool<PickupIgnoreTimer>();
}

void PickupFromStackSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        engine::ecs::PackedEntity carrier;
        // With no live carrier the zone is skipped before the pause is added, so the next carrier
        // is served without waiting.
        if (!FirstAlive(_canInteract->Get(zone).InteractingPackedEntity, *_world, carrier)) {
            continue;
        }
        if (!_stacks->Has(zone)) {
            ThrowBrokenLink("PickupFromStackSystem", EntityLabel(*_world, zone), "has no Stack");
        }
        const PickupZone& settings = _pickupZones->Get(zone);
        if (settings.pickupAll) {
            PickupAll(_stacks->Get(zone), carrier);
        } else {
            PickupOnce(_stacks->Get(zone), carrier);
        }
        if (!_marks->Has(zone)) {
            _marks->Add(zone);
        }
        // The filter excludes zones that have this timer, so Add cannot meet an existing one. The
        // pause starts even if no item was resting.
        _pauses->Add(zone).Timer = settings.pickupCooldown;
    }
}

void PickupFromStackSystem::PickupOnce(Stack& stack, engine::ecs::PackedEntity carrier) {
    // Searches from the last entry of the last column backwards, passing over entries that are
    // dead or not resting.
    for (auto column = stack.StacksContent.rbegin(); column != stack.StacksContent.rend();
         ++column) {
        for (auto entry = column->rbegin(); entry != column->rend(); ++entry) {
            const int item = RestingItem(*entry);
            if (item >= 0) {
                SetPickupComponents(item, carrier);
                // A reverse iterator's base() lies one past its element, hence the next(): for b
                // in [a, b, c], entry.base() is c and next(entry).base() is b. The erase
                // invalidates the iterators, so the search ends here.
                column->erase(std::next(entry).base());
                return;
            }
        }
    }
}

void PickupFromStackSystem::PickupAll(Stack& stack, engine::ecs::PackedEntity carrier) {
    _handedOver.clear();
    for (int column = 0; column < static_cast<int>(stack.StacksContent.size()); ++column) {
        const std::vector<StackContent>& entries = stack.StacksContent[column];
        for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
            const int item = RestingItem(entries[index]);
            // An item that still has a StackMove is passed over and keeps its entry in the column.
            if (item >= 0 && !_moves->Has(item)) {
                SetPickupComponents(item, carrier);
                _handedOver.emplace_back(column, index);
            }
        }
    }
    // The last remembered first, so that the indices still to remove stay where they were.
    for (auto handed = _handedOver.rbegin(); handed != _handedOver.rend(); ++handed) {
        // With (0, 1) and (0, 3) remembered, 3 goes first and 1 still names its entry; in the
        // other order, 3 would name the entry that was at 4.
        std::vector<StackContent>& entries = stack.StacksContent[handed->first];
        entries.erase(entries.begin() + handed->second);
    }
}

void PickupFromStackSystem::SetPickupComponents(int item, engine::ecs::PackedEntity carrier) {
    if (!_pickups->Has(item)) {
        ThrowBrokenLink("PickupFromStackSystem", EntityLabel(*_world, item), "has no Pickup");
    }
    _rules.Retarget(item, ClaimFor(_pickups->Get(item), carrier));
}

int PickupFromStackSystem::RestingItem(const StackContent& entry) const {
    int item = 0;
    // Entity 0 can be a real item, so -1 stands for none and callers test for >= 0.
    return entry.StackObject.Unpack(_world, item) && _inStacks->Has(item) ? item : -1;
}

}  // namespace Client
