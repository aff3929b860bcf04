/*
 * Turns trigger contacts into breaking castles. Tick goes from each occupied beach to the entities
 * interacting with it, then to what each of those touched, and marks the touched castles through
 * BreakCastle. It only starts a collapse; CastleDestroySystem counts the delay down and finishes
 * it.
 */
#include "Client/Features/CastleFeature/Systems/CastleCleaningSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/CastleFeature/BreakCastle.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kCastleCleaning = "CastleCleaningSystem";
}  // namespace

void CastleCleaningSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("CastleCleaningSystem: no GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _occupied = &_world->Filter<Beach>().Inc<CanInteract>().End();
    _canInteract = &_world->GetPool<CanInteract>();
    _enters = &_world->GetPool<Gannet::GNTrigger3D_Enter>();
    _castles = &_world->GetPool<Castle>();
    _breaking = &_world->GetPool<DestroyCastle>();
}

void CastleCleaningSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beach : *_occupied) {
        const float delay = _settings->BeachSettings().DespawnTime();
        for (const engine::ecs::PackedEntity handle :
             _canInteract->Get(beach).InteractingPackedEntity) {
            // A dead entity in the beach's own list throws, unlike a dead touched one, which is
            // skipped below.
            const int walker = RequireAlive(kCastleCleaning, *_world, beach, handle, "visitor");
            if (!_enters->Has(walker)) {
                continue;
            }
            for (const engine::ecs::PackedEntity touched : _enters->Get(walker).Other) {
                int other = 0;
                // Freed since the step that saw the touch (an item picked up in that step).
                if (!touched.Unpack(_world, other)) {
                    continue;
                }
                // Contacts with anything but a castle are ignored. Two walkers touching one castle
                // break it once: the second call finds DestroyCastle and leaves the remaining
                // delay alone.
                if (_castles->Has(other)) {
                    BreakCastle(*_breaking, other, delay);
                }
            }
        }
    }
}

}  // namespace Client
