/*
 * Turns visitors stepping onto the sand into growing hills until the beach counts as dirty. Tick
 * takes a beach's enter events first, then its exits, and tests for full pollution last. An
 * accepted visitor raises walkCount, the share is worked out again from it, and RaiseHills hands
 * that share to the hills as new target heights. Setup has to run first, since Tick works through
 * the filter and pools it stores.
 */
#include "Client/Features/BeachModule/Systems/BeachPollutionSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BeachModule/HillHeight.h"
#include "Engine/Ecs/World.h"

#include <algorithm>
#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kBeachPollution = "BeachPollutionSystem";
}  // namespace

void BeachPollutionSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("BeachPollutionSystem: no GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _polluting = &_world->Filter<Beach>().Exc<Dirty>().Exc<Delay>().End();
    _beaches = &_world->GetPool<Beach>();
    _enters = &_world->GetPool<Gannet::GNTrigger3D_Enter>();
    _exits = &_world->GetPool<Gannet::GNTrigger3D_Exit>();
    _buyers = &_world->GetPool<Buyer>();
    _spawned = &_world->GetPool<Spawned>();
    _beachTargets = &_world->GetPool<BeachTarget>();
    _entered = &_world->GetPool<Entered>();
    _hills = &_world->GetPool<Hill>();
    _changes = &_world->GetPool<ChangeHillHeight>();
    _cleaned = &_world->GetPool<HasBeenCleaned>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _dirty = &_world->GetPool<Dirty>();
}

void BeachPollutionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beachEntity : *_polluting) {
        Beach& beach = _beaches->Get(beachEntity);
        const int maxWalkCount = _settings->BeachSettings().MaxWalkCount();
        if (_enters->Has(beachEntity)) {
            for (const engine::ecs::PackedEntity handle : _enters->Get(beachEntity).Other) {
                const int visitor =
                    RequireAlive(kBeachPollution, *_world, beachEntity, handle, "visitor");
                if (!CountsOn(beach, visitor, handle)) {
                    continue;
                }
                beach.EnteredEntities.push_back(handle);
                beach.walkCount += 1;
                // With maxWalkCount 20 the fifth visitor gives 5 / 20 = 0.25, and a hill of
                // maxHeight 1.2 is sent toward 0.3. Without the casts the integer division would
                // give 0.
                beach.occupancyPercent =
                    static_cast<float>(beach.walkCount) / static_cast<float>(maxWalkCount);
                RaiseHills(beachEntity, beach);
                _entered->Add(visitor);
            }
        }
        if (_exits->Has(beachEntity)) {
            for (const engine::ecs::PackedEntity handle : _exits->Get(beachEntity).Other) {
                // Leaving removes the handle only: walkCount and the Entered mark stay, so an exit
                // does not lower the pollution.
                std::erase(beach.EnteredEntities, handle);
            }
        }
        // Zeroing the share does not lower the hills, because RaiseHills runs only for a newly
        // counted visitor. Dirty can be added without a test, as the filter lets no Dirty beach
        // in.
        if (beach.occupancyPercent >= 1.0f) {
            beach.occupancyPercent = 0.0f;
            beach.walkCount = 0;
            _dirty->Add(beachEntity);
            SoundService::PlayOn(_sounds, Sound::BeachDirty);
        }
    }
}

// Entered is added as soon as a visitor is counted, so a handle that comes twice in one event set
// passes only the first time.
bool BeachPollutionSystem::CountsOn(const Beach& beach, int visitor,
                                    engine::ecs::PackedEntity handle) const {
    return std::ranges::find(beach.EnteredEntities, handle) == beach.EnteredEntities.end() &&
           _buyers->Has(visitor) && _spawned->Has(visitor) && _beachTargets->Has(visitor) &&
           !_entered->Has(visitor);
}

void BeachPollutionSystem::RaiseHills(int beachEntity, const Beach& beach) {
    const float spawnTime = _settings->BeachSettings().SpawnTime();
    for (const engine::ecs::PackedEntity handle : beach.PackedHillEntities) {
        const int hill = RequireAlive(kBeachPollution, *_world, beachEntity, handle, "hill");
        ChangeHillHeightTo(*_changes, hill, RequireTransform(kBeachPollution, *_transforms, hill),
                           beach.occupancyPercent * _hills->Get(hill).maxHeight, spawnTime);
        // A raised hill has sand to level again; with the mark left on, the tool's activation
        // would pass over it.
        _cleaned->Del(hill);
    }
}

}  // namespace Client
