#pragma once
// The autopilot (--autoplay): plays the game as a person does, only through the player's input.
// Each frame it looks at what the screen shows (the open pay zones and their prices, the wallet,
// the piles to collect, trash on the sand, what the character carries), chooses a goal
// (ChooseGoal) and walks there with the on-screen joystick. A goal it makes no headway towards
// for a few seconds is given up for a while, so it never stays stuck. It waits, doing nothing,
// until the game's context has started.

#include "Client/Autopilot/AutopilotChoice.h"
#include "Client/Autopilot/AutopilotHand.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace engine::ecs {
class Filter;
class World;
}  // namespace engine::ecs

namespace Gannet {
class GNTag;
}

namespace Client {

class BuildingsService;
class ItemService;
class PlayerParametersService;
class WorkersService;

class Autopilot final : public engine::Component {
public:
    const AutopilotGoal& goal() const { return goal_; }

protected:
    /// Adds the "autopilot" section of the state report: its aim, goal and places given up.
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Finds the game's services and filters; false while the context has not started.
    bool Connect();
    void Look();

    AutopilotHand hand_;
    AutopilotSight sight_;
    AutopilotGoal goal_;
    std::vector<GivenUp> givenUp_;
    Headway headway_;

    engine::ecs::World* world_ = nullptr;
    ItemService* items_ = nullptr;
    BuildingsService* buildings_ = nullptr;
    WorkersService* workers_ = nullptr;
    PlayerParametersService* parameters_ = nullptr;
    const Gannet::GNTag* cash_ = nullptr;
    const Gannet::GNTag* trash_ = nullptr;
    engine::ecs::Filter* players_ = nullptr;
    engine::ecs::Filter* stacks_ = nullptr;
    engine::ecs::Filter* payZones_ = nullptr;
    engine::ecs::Filter* pickupZones_ = nullptr;
    engine::ecs::Filter* dropZones_ = nullptr;
    engine::ecs::Filter* looseItems_ = nullptr;
};

}  // namespace Client
