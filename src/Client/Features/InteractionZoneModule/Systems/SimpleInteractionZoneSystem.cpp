/*
 * Passes the trigger events of simple zones straight on to Admit and Dismiss, with no timer entity
 * in between. It keeps no record of its own: who is inside is known only from CanInteract.
 */
#include "Client/Features/InteractionZoneModule/Systems/SimpleInteractionZoneSystem.h"

#include "Client/Features/InteractionZoneModule/Systems/ZoneDebugLog.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"

namespace Client {

void SimpleInteractionZoneSystem::Setup(engine::ecs::Systems& systems,
                                        Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _zones = &_world->Filter<SimpleInteractionZone>().End();
    _enters = &_world->GetPool<Gannet::GNTrigger3D_Enter>();
    _exits = &_world->GetPool<Gannet::GNTrigger3D_Exit>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void SimpleInteractionZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        if (_enters->Has(zone)) {
            for (const engine::ecs::PackedEntity entity : _enters->Get(zone).Other) {
                // Admit returns false for an entity already in the set, so a repeated enter event
                // logs nothing.
                if (Admit(*_canInteract, zone, entity)) {
                    LogAdmission(*_world, time().frameCount(), zone, entity);
                }
            }
        }
        // Runs after the enters, so an entity that both enters and leaves in one step ends up
        // outside.
        if (_exits->Has(zone)) {
            for (const engine::ecs::PackedEntity entity : _exits->Get(zone).Other) {
                Dismiss(*_canInteract, zone, entity);
            }
        }
    }
}

}  // namespace Client
