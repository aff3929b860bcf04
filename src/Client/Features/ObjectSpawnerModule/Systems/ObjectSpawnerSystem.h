#pragma once
// Reads: ObjectsSpawner orders, the frame clock, whether each order's target still lives.
// Writes: one object per order and delay: counts the order's timer down, and once it has run
// out spawns the next object through the pool service at the order's place and rotation, marks
// it Spawned and, while the target lives, sends it into the target's stack (a PickupAction, and
// StackUpdate on the target); removes an order with nothing left to spawn.
// Runs: in the per-frame group, after the generators' timers.

#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class ObjectSpawnerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(ObjectSpawnerSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<ObjectSpawnerSystem>& injection) {
        injection.Field(&ObjectSpawnerSystem::_poolsService);
    }

protected:
    /// Throws std::logic_error when no pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a plain error, ending the group's pass) when the pools give no
    /// object of the template or the object has no entity; the order has counted that object.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void SpawnNext(ObjectsSpawner& spawner);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _spawners = nullptr;
    engine::ecs::Pool<ObjectsSpawner>* _spawnerPool = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<StackUpdate>* _marks = nullptr;
};

}  // namespace Client
