#pragma once
// Reads: new counters (IssueZone with the one-pass Init mark) that hand out products from a
// stock, the product's pool template, ZoneSettings.maxCountInLoungersZone.
// Writes: spawns that many products at the stock's place and sends each into the stock with a
// PickupAction (marked Spawned; the stock gets StackUpdate); the stack systems fly them in.
// Runs: at the head of the per-frame group, so the stock is filled once per level start.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/IssueZoneModule/IssueZoneRules.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Services/GameSettingsService.h"
#include "Client/Services/ProductsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class InitIssueZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InitIssueZoneSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<InitIssueZoneSystem>& injection) {
        injection.Field(&InitIssueZoneSystem::_poolsService)
            .Field(&InitIssueZoneSystem::_settings)
            .Field(&InitIssueZoneSystem::_products);
    }

protected:
    /// Throws std::logic_error when the pool, settings or products service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a stock without an entity, or a
    /// product the pools cannot give; std::invalid_argument for an unknown product.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Fills the stock of `zone`, the IssueZone of `counter`.
    void FillStock(int counter, const IssueZone& zone);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    GameSettingsService* _settings = nullptr;
    ProductsService* _products = nullptr;
    IssueZoneRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _newCounters = nullptr;
    engine::ecs::Pool<IssueZone>* _zones = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<StackUpdate>* _marks = nullptr;
};

}  // namespace Client
