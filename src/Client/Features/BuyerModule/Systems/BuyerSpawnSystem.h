#pragma once
// Reads: spawn markers (SpawnMarker, Link to their spawn point), the spawn point's SpawnPoint
// and transform, the pool service and the settings' objects container.
// Writes: deletes each marker and spawns its point's template there, under the objects
// container (its agent warped there); a visitor it got shows one of its looks at random
// (GraphicChanger), walks at its template's speeds (Movable) and is marked Spawned. A failed spawn
// is skipped: the point's cool-down has already started. Runs: in the fixed group, right after
// BuyerSpawnMarkingSystem.

#include "Client/ECS/Components/Movement.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/GraphicChanger.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class BuyerSpawnSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BuyerSpawnSystem, GNECSSystem)
public:
    /// Shows one of the entity's looks, chosen uniformly, and hides the others; an entity
    /// without GraphicChanger keeps its look.
    void SetupGraphic(int entity);
    /// Gives the entity's agent its template's speeds, so a visitor taken again from the pool
    /// starts as a new one does.
    void SetDefaultValues(int entity);

protected:
    /// Throws std::logic_error when the pool or settings service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a marker whose spawn point is gone.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void SpawnAt(int point);

    Gannet::IGNPoolsService* _pools = nullptr;
    GameSettingsService* _settings = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _markers = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<SpawnPoint>* _spawnPoints = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<GraphicChanger>* _graphics = nullptr;
    engine::ecs::Pool<NavMeshAgentRef>* _agents = nullptr;
    engine::ecs::Pool<Movable>* _movables = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
};

}  // namespace Client
