#include "Client/Features/InteractionZoneModule/Systems/SimpleInteractionZoneSystem.h"

#include "Engine/Ecs/World.h"

namespace Client {

void SimpleInteractionZoneSystem::Setup(engine::ecs::Systems& systems,
                                        Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _zones = &world.Filter<SimpleInteractionZone>().End(64);
    _enters = &world.GetPool<Gannet::GNTrigger3D_Enter>();
    _exits = &world.GetPool<Gannet::GNTrigger3D_Exit>();
    _canInteract = &world.GetPool<CanInteract>();
}

void SimpleInteractionZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        if (_enters->Has(zone)) {
            for (const engine::ecs::PackedEntity entity : _enters->Get(zone).Other) {
                Admit(*_canInteract, zone, entity);
            }
        }
        if (_exits->Has(zone)) {
            for (const engine::ecs::PackedEntity entity : _exits->Get(zone).Other) {
                Dismiss(*_canInteract, zone, entity);
            }
        }
    }
}

}  // namespace Client
