/*
 * Gives each new counter that takes from a stock its starting products. Setup checks the bound
 * services and caches the filter and pools; Tick picks the counters and FillStock does the
 * spawning. Products are not written into the Stack here: each gets a PickupAction aimed at the
 * stock's entity, and the stock is marked with StackUpdate.
 */
#include "Client/Features/IssueZoneModule/Systems/InitIssueZoneSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace Client {

void InitIssueZoneSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_settings || !_products) {
        throw std::logic_error(
            "InitIssueZoneSystem: no pool service, GameSettingsService or ProductsService is "
            "bound");
    }
    _world = systems.GetWorld();
    _rules = IssueZoneRules(*_world, "InitIssueZoneSystem");
    _newCounters = &_world->Filter<IssueZone>().Inc<Client::Init>().End();
    _zones = &_world->GetPool<IssueZone>();
    _actions = &_world->GetPool<PickupAction>();
    _marks = &_world->GetPool<StackUpdate>();
}

void InitIssueZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    if (!_poolsService->IsInitialized()) {
        return;
    }
    for (const int counter : *_newCounters) {
        const IssueZone& zone = _zones->Get(counter);
        if (zone.canTakeFromStack) {
            FillStock(counter, zone);
        }
    }
}

void InitIssueZoneSystem::FillStock(int counter, const IssueZone& zone) {
    const int stock = _rules.StockOwner(counter, zone);
    const engine::Transform& place = zone.productStack->transform();
    const Gannet::GNPrefab& prefab = _products->GetPrefabByTag(zone.prefabTag);
    // The stock is resolved before the loop, so a broken link throws even when the configured
    // count is zero and nothing is spawned.
    for (int i = 0; i < _settings->ZoneSettings().MaxCountInLoungersZone(); ++i) {
        const int product =
            SpawnContent(*_poolsService, *_world, prefab, place.position(), place.rotation());
        // A negative result is no entity, so it must be refused before a PickupAction is added to
        // it.
        if (product < 0) {
            ThrowBrokenLink("InitIssueZoneSystem", EntityLabel(*_world, counter),
                            "gets no product with an entity from the pools");
        }
        _actions->Add(product).PickupTargetPackedEntity = _world->PackEntity(stock);
        // The stock gets one mark however many products are sent: with a count of 3, the first
        // pass adds it and the other two find it there.
        if (!_marks->Has(stock)) {
            _marks->Add(stock);
        }
    }
}

}  // namespace Client
