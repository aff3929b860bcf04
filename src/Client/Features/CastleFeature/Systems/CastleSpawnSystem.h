#pragma once
// Reads: the visitors on each beach that have reached the castle point they chose
// (CanBuildCastle, no MoveTarget, not building yet), the point's spawn place,
// CastleSettings.castlePrefab, the pools, GameSettingsService.ObjectsContainer.
// Writes: spawns a castle there (one look of its graphics shown, Spawned, Link to the point)
// and sets the visitor building it for a random build time (BuildingCastle; CanBuildCastle
// off).
// Runs: in the per-frame group, right after the castle selection.

#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/CastleFeature/CastleRules.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class CastleSpawnSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CastleSpawnSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<CastleSpawnSystem>& injection) {
        injection.Field(&CastleSpawnSystem::_poolsService).Field(&CastleSpawnSystem::_settings);
    }

protected:
    /// Throws std::logic_error when the pool service or GameSettingsService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead handle, or a castle the pools
    /// cannot give.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Build(int visitor, int point);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    GameSettingsService* _settings = nullptr;
    CastleRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _beachFilter = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<MoveTarget>* _targets = nullptr;
    engine::ecs::Pool<CanBuildCastle>* _chosen = nullptr;
    engine::ecs::Pool<BuildingCastle>* _building = nullptr;
    engine::ecs::Pool<CastlePoint>* _points = nullptr;
    engine::ecs::Pool<Castle>* _castles = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
};

}  // namespace Client
