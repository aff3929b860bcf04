/*
 * Sorts new pay zones into rejected, already paid and open. Tick has Check look up the zone's tags
 * through ZonePurchases before it asks for their state, so only zones with known tags reach the
 * question of whether they are complete. The PayZonePaid mark it leaves is read by
 * InitBuildingsSystem, which runs after it.
 */
#include "Client/Features/PayZoneModule/Systems/InitPayZoneSystem.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNDebug.h"

#include <stdexcept>

namespace Client {

void InitPayZoneSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_buildingsService || !_workersService) {
        throw std::logic_error("InitPayZoneSystem: no BuildingsService or WorkersService is bound");
    }
    _purchases = ZonePurchases(*_buildingsService, *_workersService);
    engine::ecs::World& world = *systems.GetWorld();
    _zones = &world.Filter<PayZone>().Inc<Client::Init>().End();
    _payZones = &world.GetPool<PayZone>();
    _paid = &world.GetPool<PayZonePaid>();
    _gameObjects = &world.GetPool<Gannet::GameObjectRef>();
}

void InitPayZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        engine::GameObject* object =
            _gameObjects->Has(zone) ? _gameObjects->Get(zone).instance : nullptr;
        const PayZone& settings = _payZones->Get(zone);
        if (!Check(zone, settings)) {
            if (object) {
                object->SetActive(false);
            }
            // Without its PayZone the entity drops out of the filters built on that component, so
            // PayZoneSystem does not look up the unknown tag. The settings reference points into
            // this pool and must not be used after this line.
            _payZones->Del(zone);
            continue;
        }
        // Both parts are needed: a zone whose own purchase is complete while one it depends on is
        // not stays shown and unmarked.
        const bool paid = _purchases.AllUnlocked(settings.lockedByPayZones) &&
                          _purchases.IsUnlock(settings.gnTag);
        if (object) {
            object->SetActive(!paid);
        }
        if (paid && !_paid->Has(zone)) {
            _paid->Add(zone);
        }
    }
}

bool InitPayZoneSystem::Check(int zone, const PayZone& settings) {
    // The zone's own tag comes first, and its dependencies are looked at only when that one is
    // sold. A zone with several unknown tags therefore gets one error line, naming the first
    // found. Null means all are known.
    const Gannet::GNTag* unknown = _purchases.Sells(settings.gnTag)
                                       ? _purchases.FirstUnknown(settings.lockedByPayZones)
                                       : &settings.gnTag;
    if (!unknown) {
        return true;
    }
    const engine::GameObject* object =
        _gameObjects->Has(zone) ? _gameObjects->Get(zone).instance : nullptr;
    Gannet::GNDebug::LogError(object,
                              "pay zone: '{0}' is neither a building nor a worker; the zone is "
                              "switched off",
                              engine::Excerpt(unknown->Name()));
    return false;
}

}  // namespace Client
