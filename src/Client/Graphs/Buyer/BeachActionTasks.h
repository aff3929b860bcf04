#pragma once
// The visitor's time on the beach. GoToBeachActionTask starts the stroll where the visitor
// stands (Walk for the settings' walkTime, with Wait), which BuyerWalkOnBeachSystem plays;
// WalkOnBeachActionTask runs until the walk is over (Wait gone), then drops the visitor's beach
// binding, so the beach has room for the next.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Client/Services/GameSettingsService.h"

namespace Client {

class GoToBeachActionTask final : public EntityActionTask {
    GN_TYPE(GoToBeachActionTask, EntityActionTask)
protected:
    /// Throws std::logic_error when the settings service is not bound.
    void Setup(Gannet::IGNContainer& container) override;
    void OnUpdate() override;

private:
    GameSettingsService* _settings = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Walk>* _walks = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
};

class WalkOnBeachActionTask final : public EntityActionTask {
    GN_TYPE(WalkOnBeachActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnUpdate() override;

private:
    engine::ecs::Pool<Wait>* _waits = nullptr;
    engine::ecs::Pool<BeachTarget>* _beachTargets = nullptr;
};

}  // namespace Client
