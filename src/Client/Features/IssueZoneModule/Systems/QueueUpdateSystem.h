#pragma once
// Reads: queues to lay out again (GettingZone with UpdateQueue) and their first queue point.
// Writes: sends each visitor in line to its place, Offset behind the one before it, facing along
// the point's forward (a new MoveTarget), then removes UpdateQueue.
// Runs: in the per-frame group, after the beach's queue and before the beach walk.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class QueueUpdateSystem final : public Gannet::GNECSSystem {
    GN_TYPE(QueueUpdateSystem, GNECSSystem)
public:
    /// World units between two places in line.
    static constexpr float Offset = 1.0f;

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead visitor in line or a queue
    /// without its first queue point.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _queues = nullptr;
    engine::ecs::Pool<GettingZone>* _gettingZones = nullptr;
    engine::ecs::Pool<UpdateQueue>* _marks = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
};

}  // namespace Client
