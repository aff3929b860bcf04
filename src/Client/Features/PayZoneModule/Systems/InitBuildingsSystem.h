#pragma once
// Reads: new buildings (Building, Init, and their ObjectsEnabling), whether each is bought
// (BuildingsService), and which pay zones InitPayZoneSystem marked PayZonePaid.
// Writes: shows each bought building and hides each other; switches its objects to enable on
// when bought (but a paid pay zone among them stays hidden) and off when not, and its objects to
// disable the other way. A building naming no building of the service gets one error line and
// stays hidden.
// Runs: in the per-frame group, at its head, right after InitPayZoneSystem.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Services/BuildingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class InitBuildingsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InitBuildingsSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<InitBuildingsSystem>& injection) {
        injection.Field(&InitBuildingsSystem::_buildingsService);
    }

protected:
    /// Throws std::logic_error when BuildingsService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Enable(const ObjectsEnabling& objects, bool bought) const;
    bool IsPaidZone(const engine::GameObject& object) const;

    BuildingsService* _buildingsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _buildings = nullptr;
    engine::ecs::Pool<Building>* _buildingPool = nullptr;
    engine::ecs::Pool<ObjectsEnabling>* _enablings = nullptr;
    engine::ecs::Pool<PayZonePaid>* _paid = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
};

}  // namespace Client
