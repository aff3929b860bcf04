#pragma once
// What the autopilot sees: fills an AutopilotSight each frame from the world's objects and the
// HUD, as a player reads them off the screen (where things stand, the numbers shown on them, a
// cashier at a counter, the hills standing on a dirty beach).

#include "Client/Autopilot/AutopilotChoice.h"

namespace engine::ecs {
class Filter;
class World;
}  // namespace engine::ecs

namespace Gannet {
class GNTag;
class IGNContainer;
}  // namespace Gannet

namespace Client {

class AutopilotPopUps;
class BuildingsService;
class ItemService;
class PlayerParametersService;
class WorkersService;

class AutopilotEyes {
public:
    /// Finds the game's services and filters; false while the context has not started.
    bool Connect(Gannet::IGNContainer& container);
    /// Refills `sight`; the pop-ups give what their zones offer.
    void Look(AutopilotSight& sight, const AutopilotPopUps& popUps) const;

private:
    CarriedItem ItemOf(int entity) const;
    void LookAtHands(AutopilotSight& sight) const;
    void LookAtZones(AutopilotSight& sight, const AutopilotPopUps& popUps) const;
    void LookAtCounters(AutopilotSight& sight) const;
    void LookAtBeach(AutopilotSight& sight) const;

    engine::ecs::World* world_ = nullptr;
    ItemService* items_ = nullptr;
    BuildingsService* buildings_ = nullptr;
    WorkersService* workers_ = nullptr;
    PlayerParametersService* parameters_ = nullptr;
    const Gannet::GNTag* cash_ = nullptr;
    const Gannet::GNTag* trash_ = nullptr;
    const Gannet::GNTag* lounger_ = nullptr;
    engine::ecs::Filter* players_ = nullptr;
    engine::ecs::Filter* stacks_ = nullptr;
    engine::ecs::Filter* payZones_ = nullptr;
    engine::ecs::Filter* upgradeZones_ = nullptr;
    engine::ecs::Filter* hiringZones_ = nullptr;
    engine::ecs::Filter* pickupZones_ = nullptr;
    engine::ecs::Filter* dropZones_ = nullptr;
    engine::ecs::Filter* looseItems_ = nullptr;
    engine::ecs::Filter* counters_ = nullptr;
    engine::ecs::Filter* workersAbout_ = nullptr;
    engine::ecs::Filter* dirtyBeaches_ = nullptr;
    engine::ecs::Filter* castles_ = nullptr;
    engine::ecs::Filter* seaItems_ = nullptr;
};

}  // namespace Client
