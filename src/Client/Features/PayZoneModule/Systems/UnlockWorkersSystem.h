#pragma once
// Reads: the worker points (WorkerPoint, TransformRef) and pay zones (PayZone), when a payment
// into a worker is made (WorkersService.OnPurchasedItemPay).
// Writes: once the worker is hired, spawns its template from the pools at each of its points,
// facing the point's way and marked Spawned, and hides its pay zones. A template the pools
// cannot give gets one warning line, and the zone is hidden all the same. A payment that leaves
// the worker unhired changes nothing.
// Runs: in the per-frame group, among the start-up systems, but works only when paid into.

#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/PayZoneHiding.h"
#include "Client/Services/WorkersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class UnlockWorkersSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UnlockWorkersSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<UnlockWorkersSystem>& injection) {
        injection.Field(&UnlockWorkersSystem::_workersService)
            .Field(&UnlockWorkersSystem::_poolsService);
    }

    /// Brings in the worker `tag` once it is hired.
    void UnlockWorker(const Gannet::GNTag& tag);

protected:
    /// Throws std::logic_error when WorkersService or the pool service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Destroy(engine::ecs::Systems& systems) override;

private:
    void SpawnAt(int point);

    WorkersService* _workersService = nullptr;
    Gannet::IGNPoolsService* _poolsService = nullptr;
    int _handler = 0;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _points = nullptr;
    engine::ecs::Pool<WorkerPoint>* _pointPool = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    PayZoneHiding _paidZones;
};

}  // namespace Client
