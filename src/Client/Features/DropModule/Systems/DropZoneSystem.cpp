/*
 * Moves items from carriers into the drop zones they stand in. Tick walks the occupied zones that
 * are not cooling down and offers each one's visitors to Unload, in list order, until one gives an
 * item. Unload picks the item, sends it to the zone through StackRules, switches its animator and
 * takes its entry out of the carrier's column.
 */
#include "Client/Features/DropModule/Systems/DropZoneSystem.h"

#include "Engine/Ecs/World.h"
#include "Gannet/Tags/GNTagMatching.h"

namespace Client {

void DropZoneSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _rules = StackRules(*_world, "DropZoneSystem");
    _zones = &_world->Filter<DropZone>().Inc<CanInteract>().Exc<DropCooldownTimer>().End();
    _dropZones = &_world->GetPool<DropZone>();
    _cooldowns = &_world->GetPool<DropCooldownTimer>();
    _canInteract = &_world->GetPool<CanInteract>();
    _tags = &_world->GetPool<Gannet::TagRef>();
    _animations = &_world->GetPool<PickupAnimation>();
    _marks = &_world->GetPool<StackUpdate>();
}

void DropZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        const DropZone& settings = _dropZones->Get(zone);
        for (const engine::ecs::PackedEntity handle :
             _canInteract->Get(zone).InteractingPackedEntity) {
            int carrier = 0;
            // A handle whose entity is gone fails to unpack and is passed over, so Unload gets
            // live carriers only.
            if (handle.Unpack(_world, carrier) && Unload(zone, settings, carrier)) {
                _cooldowns->Add(zone).Timer = settings.dropCooldown;
                // Leaving after the first success keeps the zone to one item and keeps Add from
                // running twice on it.
                break;
            }
        }
    }
}

bool DropZoneSystem::Unload(int zone, const DropZone& settings, int carrier) {
    // A zone listing nothing (a counter's stock that is only handed out from) takes nothing, and
    // so needs none of the carrier's stacks.
    if (settings.dropItemTags.empty()) {
        return false;
    }
    Stack& stack = _rules.StackFor(carrier, &settings.dropItemTags);
    // The highest-placed accepted item: the greatest index over the columns, the first column
    // on a tie; an item under one the zone does not take counts too.
    int chosenColumn = -1;
    int chosenIndex = -1;
    int chosenItem = -1;
    for (int column = 0; column < static_cast<int>(stack.StacksContent.size()); ++column) {
        const std::vector<StackContent>& entries = stack.StacksContent[column];
        // Scanning stops above the best index so far, so a later column wins only with a strictly
        // higher item: accepted items at index 2 in column 0 and 4 in column 1 give 4, while 2 and
        // 2 keep column 0.
        for (int index = static_cast<int>(entries.size()) - 1; index > chosenIndex; --index) {
            int item = 0;
            if (entries[index].StackObject.Unpack(_world, item) && _tags->Has(item) &&
                Gannet::HasTag(&_tags->Get(item).tags, &settings.dropItemTags)) {
                chosenColumn = column;
                chosenIndex = index;
                chosenItem = item;
                break;
            }
        }
    }
    if (chosenItem < 0) {
        return false;
    }
    PickupAction request;
    request.PickupTargetPackedEntity = _world->PackEntity(zone);
    request.DestroyOnComplete = settings.destroyOnComplete;
    _rules.Retarget(chosenItem, request);
    if (_animations->Has(chosenItem)) {
        const PickupAnimation& animation = _animations->Get(chosenItem);
        if (animation.objectAnimator) {
            animation.objectAnimator->SetBool(animation.pickAnimatorParameter, false);
            animation.objectAnimator->SetBool(animation.dropAnimatorParameter, true);
        }
    }
    std::vector<StackContent>& entries = stack.StacksContent[chosenColumn];
    // Entries above the gap move down one index, which is why the carrier needs its stack laid out
    // again.
    entries.erase(entries.begin() + chosenIndex);
    // Two zones can unload the same carrier in one pass, so the mark may already be there.
    if (!_marks->Has(carrier)) {
        _marks->Add(carrier);
    }
    return true;
}

}  // namespace Client
