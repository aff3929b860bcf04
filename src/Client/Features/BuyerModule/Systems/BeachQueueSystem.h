#pragma once
// Reads: beaches that are not Dirty, their queues, the first visitor in line (whether it still
// walks to its place), the visitors on the sand, the settings and the frame clock.
// Writes: while the first in line stands at its place and the beach holds fewer than
// maxCountInBeachZone visitors, runs the beach's timer; each enterDelay lets that visitor in:
// out of the queue, Wait removed (its waiting task moves on), UpdateQueue on the queue.
// Runs: in the per-frame group, right before the queues are laid out again.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BeachQueueSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BeachQueueSystem, GNECSSystem)

protected:
    /// Throws std::logic_error when the settings service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a beach whose queue has no entity, or
    /// a queue whose first visitor is gone.
    void Tick(engine::ecs::Systems& systems) override;

private:
    GameSettingsService* _settings = nullptr;
    BuyerPlaces _places;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _beaches = nullptr;
    engine::ecs::Pool<Beach>* _beachPool = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
    engine::ecs::Pool<UpdateQueue>* _queueMarks = nullptr;
};

}  // namespace Client
