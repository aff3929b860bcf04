#pragma once
// Reads: the worker points made in this frame (WorkerPoint, Init, TransformRef) and who is hired
// (WorkersService).
// Writes: spawns each hired worker from the pools at its point, facing the point's way, and marks
// it Spawned, so the staff hired in earlier runs is there at start. A template the pools cannot
// give, or a copy without an entity, is an error that ends the pass.
// Runs: in the per-frame group, among the start-up systems, while the level's Init marks last.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Services/WorkersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class InitWorkerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InitWorkerSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<InitWorkerSystem>& injection) {
        injection.Field(&InitWorkerSystem::_poolsService).Field(&InitWorkerSystem::_workersService);
    }

protected:
    /// Throws std::logic_error when the pool service or WorkersService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    Gannet::IGNPoolsService* _poolsService = nullptr;
    WorkersService* _workersService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _points = nullptr;
    engine::ecs::Pool<WorkerPoint>* _pointPool = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
