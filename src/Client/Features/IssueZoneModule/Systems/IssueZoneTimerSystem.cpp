/*
 * Keeps each counter's progress display in step with its service. For every counter with a
 * display, Tick asks ServiceShows whether a hand-over is coming, switches the object and then sets
 * the fill. It only reads the timer, which IssueZoneSystem advances and resets, so it has to run
 * after that system to show the current frame's value.
 */
#include "Client/Features/IssueZoneModule/Systems/IssueZoneTimerSystem.h"

#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

void IssueZoneTimerSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _rules = IssueZoneRules(*_world, "IssueZoneTimerSystem");
    _displays =
        &_world->Filter<IssueZoneTimer>().Inc<IssueZone>().Inc<Gannet::TransformRef>().End();
    _zones = &_world->GetPool<IssueZone>();
    _timers = &_world->GetPool<IssueZoneTimer>();
    _canInteract = &_world->GetPool<CanInteract>();
    _moveTargets = &_world->GetPool<MoveTarget>();
    _pauses = &_world->GetPool<PickupIgnoreTimer>();
}

void IssueZoneTimerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int counter : *_displays) {
        const IssueZone& zone = _zones->Get(counter);
        const CounterPlaces places = _rules.Places(counter, zone);
        const IssueZoneTimer& display = _timers->Get(counter);
        const bool shown = ServiceShows(counter, zone, places);
        // SetActive is called only on a change, not every frame.
        if (display.timerObject && display.timerObject->activeSelf() != shown) {
            display.timerObject->SetActive(shown);
        }
        if (shown && display.timerFillImage) {
            // A timer of 0.5 with a delay of 2 gives a fill of 0.25. The timer is above zero
            // whenever the display is shown.
            display.timerFillImage->fillAmount = zone.timer / places.giving->delay;
        }
    }
}

bool IssueZoneTimerSystem::ServiceShows(int counter, const IssueZone& zone,
                                        const CounterPlaces& places) const {
    // A service resets the timer to zero, so the display goes off in that frame and returns once
    // time is added again.
    if (zone.timer <= 0.0f || places.line->Queue.empty()) {
        return false;
    }
    const engine::ecs::PackedEntity first = places.line->Queue.front();
    int visitor = 0;
    // The unpacking comes first because the later tests need the visitor's id. A visitor that is
    // gone hides the display here instead of throwing.
    if (!first.Unpack(_world, visitor) || _moveTargets->Has(visitor) ||
        !_canInteract->Has(places.servingSpot) || !_rules.CanGiveProduct(visitor)) {
        return false;
    }
    if (!zone.canTakeFromStack) {
        return true;
    }
    // The same two conditions under which HandOver would refuse: a paused stock, or no column with
    // an item to give.
    return !_pauses->Has(_rules.StockOwner(counter, zone)) &&
           _rules.StockColumn(_rules.Stock(counter, zone)) >= 0;
}

}  // namespace Client
