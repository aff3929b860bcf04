/*
 * Broadcasts a zone's event on the change from empty to occupied. Tick compares the zone's
 * CanInteract with the eventSent flag kept in its component, so the flag carries the state from
 * one tick to the next. A zone occupied in ticks 1 to 3, empty in 4 and occupied in 5 broadcasts
 * in 1 and 5.
 */
#include "Client/Features/SendEventZoneModule/Systems/SendEventZoneSystem.h"

#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/InteractionZoneModule/Systems/ZoneDebugLog.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void SendEventZoneSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_eventsService) {
        throw std::logic_error("SendEventZoneSystem: no events service is bound");
    }
    _world = systems.GetWorld();
    // CanInteract is left out of the filter because empty zones must be visited too, or eventSent
    // would never be cleared.
    _zones = &_world->Filter<SendEventZone>().Inc<InteractionZone>().End();
    _eventZones = &_world->GetPool<SendEventZone>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void SendEventZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        SendEventZone& eventZone = _eventZones->Get(zone);
        if (!_canInteract->Has(zone)) {
            eventZone.eventSent = false;
        } else if (!eventZone.eventSent) {
            // Set before the broadcast, so the event already counts as sent while its listeners
            // run.
            eventZone.eventSent = true;
            LogBroadcast(*_world, time().frameCount(), zone, eventZone.gnEvent.Name());
            _eventsService->Broadcast(eventZone.gnEvent);
        }
    }
}

}  // namespace Client
