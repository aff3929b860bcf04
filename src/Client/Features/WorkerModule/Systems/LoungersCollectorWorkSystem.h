#pragma once
// Reads: the collectors on duty (LoungersCollector, Work, Spawned, no Destroy), their walks, their
// stacks, the loungers lying free and the lounger counters' product stacks.
// Writes: a MoveTarget to the first free lounger while the collector's stack has room, else to the
// first lounger counter's stock, where the loungers are unloaded; drops a walk that gets nowhere.
// Runs: in the per-frame group, just before the bots move.

#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"

namespace Client {

class LoungersCollectorWorkSystem final : public CollectingWorkSystem {
    GN_TYPE(LoungersCollectorWorkSystem, CollectingWorkSystem)
public:
    LoungersCollectorWorkSystem() : CollectingWorkSystem("LoungersCollectorWorkSystem") {}

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken link) for a counter whose stock has no entity.
    bool UnloadingPlace(int worker, glm::vec3& place) override;

private:
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Pool<IssueZone>* _issueZones = nullptr;
};

}  // namespace Client
