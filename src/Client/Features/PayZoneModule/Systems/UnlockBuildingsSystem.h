#pragma once
// Reads: the buildings (Building, ObjectsEnabling) and pay zones (PayZone), when a payment into
// a building is made (BuildingsService.OnPurchasedItemPay).
// Writes: once the building is bought, shows its scene objects with a short pop, switches its
// objects to enable on and its objects to disable off, and hides its pay zones. A payment that
// leaves the building unbought changes nothing.
// Runs: in the per-frame group, among the start-up systems, but works only when paid into.

#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/PayZoneHiding.h"
#include "Client/Services/BuildingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UnlockBuildingsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UnlockBuildingsSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<UnlockBuildingsSystem>& injection) {
        injection.Field(&UnlockBuildingsSystem::_buildingsService);
    }

    /// Shows what the building `tag` brings once it is bought.
    void UnlockBuilding(const Gannet::GNTag& tag);

protected:
    /// Throws std::logic_error when BuildingsService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Destroy(engine::ecs::Systems& systems) override;

private:
    BuildingsService* _buildingsService = nullptr;
    int _handler = 0;
    engine::ecs::Filter* _buildings = nullptr;
    engine::ecs::Pool<Building>* _buildingPool = nullptr;
    engine::ecs::Pool<ObjectsEnabling>* _enablings = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
    PayZoneHiding _paidZones;
};

}  // namespace Client
