#include "Client/Features/SendEventZoneModule/Systems/SendEventZoneSystem.h"

#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void SendEventZoneSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_eventsService) {
        throw std::logic_error("SendEventZoneSystem: no events service is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _zones = &world.Filter<SendEventZone>().Inc<InteractionZone>().End(64);
    _eventZones = &world.GetPool<SendEventZone>();
    _canInteract = &world.GetPool<CanInteract>();
}

void SendEventZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        SendEventZone& eventZone = _eventZones->Get(zone);
        if (!_canInteract->Has(zone)) {
            eventZone.eventSent = false;
        } else if (!eventZone.eventSent) {
            eventZone.eventSent = true;
            _eventsService->Broadcast(eventZone.gnEvent);
        }
    }
}

}  // namespace Client
