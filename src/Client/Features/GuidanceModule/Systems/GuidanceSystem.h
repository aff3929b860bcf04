#pragma once
// Reads: the wallet, the open pay zones (PayZone) with what each still costs, the beaches
// (Beach, Dirty, Delay), the counters (IssueZone) with their cash stacks and the payments
// flying onto them (ObjectsSpawner), the pop-ups' states, the screen-edge arrow's target and the
// camera, the player.
// Writes: completes the steps seen done (a visitor served, the beach cleaned, the upgrade
// pop-up opened); chooses the next goal (ChooseGuidanceGoal) and hands it to GuidanceService;
// lays the ground arrow at the player's feet towards it and the pulsing ring on it
// (GuidanceArrow), both hidden while guidance is off, a pop-up is open or the screen-edge arrow
// shows.
// Runs: in the late group, once the camera has moved and the screen-edge arrow's target is set.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/GuidanceModule/Components/GuidanceArrow.h"
#include "Client/Features/GuidanceModule/GuidanceChoice.h"
#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <optional>

namespace Gannet {
class IGNUIService;
}

namespace Client {

class GuidanceSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GuidanceSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<GuidanceSystem>& injection) {
        injection.Field(&GuidanceSystem::_guidance)
            .Field(&GuidanceSystem::_items)
            .Field(&GuidanceSystem::_buildings)
            .Field(&GuidanceSystem::_workers);
    }

protected:
    /// Throws std::logic_error when GuidanceService, ItemService, BuildingsService or
    /// WorkersService is not bound; the screens are optional (a scene without them has no
    /// pop-ups).
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;
    /// Clears the goal handed to the service: its object goes with the level, the service stays.
    void Destroy(engine::ecs::Systems& systems) override;

private:
    void CompleteSteps();
    void Look();
    /// The player's position, if there is a player.
    std::optional<glm::vec3> PlayerPosition() const;
    bool PopUpOpen() const;
    bool ScreenArrowShown() const;
    void Place(GuidanceArrow& guidance, const GuidanceGoal& goal, bool shown,
               const std::optional<glm::vec3>& player);

    GuidanceService* _guidance = nullptr;
    ItemService* _items = nullptr;
    BuildingsService* _buildings = nullptr;
    WorkersService* _workers = nullptr;
    Gannet::IGNUIService* _ui = nullptr;
    ZonePurchases _purchases;
    GuidanceSight _sight;
    bool _sawDirtyBeach = false;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _players = nullptr;
    engine::ecs::Filter* _payZones = nullptr;
    engine::ecs::Filter* _dirtyBeaches = nullptr;
    engine::ecs::Filter* _restingBeaches = nullptr;
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Filter* _spawners = nullptr;
    engine::ecs::Filter* _arrows = nullptr;
    engine::ecs::Filter* _screenArrowTargets = nullptr;
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _objects = nullptr;
    engine::ecs::Pool<GuidanceArrow>* _guidanceArrows = nullptr;
    engine::ecs::Pool<CameraRef>* _cameraRefs = nullptr;
    engine::ecs::Pool<PayZone>* _zoneSettings = nullptr;
    engine::ecs::Pool<IssueZone>* _counterZones = nullptr;
    engine::ecs::Pool<ObjectsSpawner>* _spawnOrders = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
};

}  // namespace Client
