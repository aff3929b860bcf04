/*
 * Decides when a spawn point may bring in another visitor and leaves a marker entity as the
 * request. Each ready point asks CanSpawn, which weighs the number of live visitors and then looks
 * for one place with room. The marker and the point's Delay are made together, so a point that has
 * asked drops out of the ready filter until its Delay is gone.
 */
#include "Client/Features/BuyerModule/Systems/BuyerSpawnMarkingSystem.h"

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void BuyerSpawnMarkingSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& container) {
    _settings = container.Resolve<GameSettingsService>();
    if (!_settings) {
        throw std::logic_error("BuyerSpawnMarkingSystem: no settings service is bound");
    }
    _world = systems.GetWorld();
    _places = BuyerPlaces(*_world, "BuyerSpawnMarkingSystem");
    _readyPoints = &_world->Filter<SpawnPoint>().Exc<Delay>().End();
    _liveVisitors = &_world->Filter<Buyer>().Inc<Spawned>().Exc<Client::Destroy>().End();
    _markers = &_world->GetPool<SpawnMarker>();
    _links = &_world->GetPool<Link>();
    _delays = &_world->GetPool<Delay>();
}

void BuyerSpawnMarkingSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int point : *_readyPoints) {
        if (!CanSpawn()) {
            continue;
        }
        const int marker = _world->NewEntity();
        _markers->Add(marker);
        _links->Add(marker).LinkedEntity = _world->PackEntity(point);
        _delays->Add(point).time = _settings->GetRandomSpawnTime();
    }
}

bool BuyerSpawnMarkingSystem::CanSpawn() const {
    // The limit itself already refuses: with a maximum of 10, nine live visitors pass and ten do
    // not.
    if (_liveVisitors->GetEntitiesCount() >= _settings->BuyerSettings().MaxBuyerCount()) {
        return false;
    }
    if (AnyCounterHasRoom(_places.BarCounters(), _places.BarTargets()) ||
        AnyCounterHasRoom(_places.LoungerCounters(), _places.LoungerTargets())) {
        return true;
    }
    for (const int beach : _places.Beaches()) {
        // The order matters: BeachQueue is asked only once HasQueue has held, so a beach without a
        // queue is passed over.
        if (_places.InPlay(beach) && _places.HasQueue(beach) &&
            BuyerPlaces::HasRoom(_places.Line(_places.BeachQueue(beach)), _places.BeachTargets())) {
            return true;
        }
    }
    return false;
}

bool BuyerSpawnMarkingSystem::AnyCounterHasRoom(engine::ecs::Filter& counters, int targets) const {
    for (const int counter : counters) {
        // InPlay comes first, so the queue of a counter out of play is never looked up. The same
        // targets count is held against each line in turn.
        if (_places.InPlay(counter) &&
            BuyerPlaces::HasRoom(_places.Line(_places.CounterQueue(counter)), targets)) {
            return true;
        }
    }
    return false;
}

}  // namespace Client
