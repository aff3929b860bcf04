#pragma once
// Reads: SendEventZone with InteractionZone, and whether the zone has CanInteract.
// Writes: clears eventSent while the zone is empty; when it is occupied and the event has not
// gone out, sets eventSent and broadcasts gnEvent with no argument.
// Runs: in the per-frame group, after the generator zones and before the zone timers.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/SendEventZoneModule/Components/SendEventZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Events/IGNEventsService.h"

namespace Client {

class SendEventZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SendEventZoneSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<SendEventZoneSystem>& injection) {
        injection.Field(&SendEventZoneSystem::_eventsService);
    }

protected:
    /// Throws std::logic_error when no events service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    Gannet::IGNEventsService* _eventsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<SendEventZone>* _eventZones = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
