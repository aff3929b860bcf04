#pragma once
// Reads: the sea item spawners (SeaItemSpawner, TransformRef), whether their item is still out
// (Spawned), the frame clock, the pools.
// Writes: once a spawner's item is gone, waits a random pause, then spawns a random template at
// the spawner (Spawned), glides it ashore to a random spot near the landing point and aims its
// throw at the spawner's throw-back point. One item per spawner at a time.
// Runs: in the per-frame group, after the notifications and before the throws.

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class SpawnSeaItemSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SpawnSeaItemSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<SpawnSeaItemSystem>& injection) {
        injection.Field(&SpawnSeaItemSystem::_poolsService).Field(&SpawnSeaItemSystem::_settings);
    }

protected:
    /// Throws std::logic_error when the pool service or GameSettingsService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a spawner without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Whether the spawner's previous item is still out; forgets a gone one.
    bool ItemOut(SeaItemSpawner& spawner) const;
    void Release(int spawnerEntity, SeaItemSpawner& spawner);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    GameSettingsService* _settings = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _spawners = nullptr;
    engine::ecs::Pool<SeaItemSpawner>* _spawnerPool = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<ThrowAway>* _throws = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
