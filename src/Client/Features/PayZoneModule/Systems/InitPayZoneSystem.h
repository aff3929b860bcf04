#pragma once
// Reads: new pay zones (PayZone, Init), their purchases' state in BuildingsService and
// WorkersService.
// Writes: hides each zone whose purchase was complete when the level started, with everything
// it depends on complete, and marks it PayZonePaid; shows every other. A zone naming a tag that
// is neither a building nor a worker gets one error line and is switched off (hidden, its
// PayZone removed).
// Runs: in the per-frame group, at its head, before InitBuildingsSystem.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class InitPayZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InitPayZoneSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<InitPayZoneSystem>& injection) {
        injection.Field(&InitPayZoneSystem::_buildingsService)
            .Field(&InitPayZoneSystem::_workersService);
    }

protected:
    /// Throws std::logic_error when BuildingsService or WorkersService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// False, after the error line, when the zone names what is not sold.
    bool Check(int zone, const PayZone& settings);

    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    ZonePurchases _purchases;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<PayZone>* _payZones = nullptr;
    engine::ecs::Pool<PayZonePaid>* _paid = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
};

}  // namespace Client
