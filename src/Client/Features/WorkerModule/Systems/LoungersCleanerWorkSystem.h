#pragma once
// Reads: the cleaners on duty that are not walking (LoungersCleaner, Work, Spawned, no Destroy, no
// MoveTarget), their stacks, the trash visitors threw down for them and the generator zones' input
// stacks.
// Writes: a MoveTarget to the first such trash while the cleaner's stack has room, else to the
// first generator zone's input stack that takes trash, where the trash is unloaded.
// Runs: in the per-frame group, right after the collectors' work and before the bots move.

#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"

namespace Client {

class LoungersCleanerWorkSystem final : public CollectingWorkSystem {
    GN_TYPE(LoungersCleanerWorkSystem, CollectingWorkSystem)
public:
    LoungersCleanerWorkSystem() : CollectingWorkSystem("LoungersCleanerWorkSystem") {}

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken link) for an input stack without an entity.
    bool UnloadingPlace(glm::vec3& place) override;

private:
    engine::ecs::Filter* _generators = nullptr;
    engine::ecs::Pool<GeneratorZone>* _generatorZones = nullptr;
    engine::ecs::Pool<DropZone>* _dropZones = nullptr;
};

}  // namespace Client
