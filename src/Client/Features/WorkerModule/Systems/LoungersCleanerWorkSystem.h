#pragma once
// Reads: the cleaners on duty (LoungersCleaner, Work, Spawned, no Destroy), their stacks and
// tags, the trash visitors threw down for them, the generator zones' input stacks and the drop
// zones that take trash.
// Writes: a MoveTarget to the first such trash while the cleaner's stack has room, else to the
// first generator zone's input stack that takes trash, where the trash is unloaded; while that
// input is full (its machine waits for its output to be collected), to the nearest other drop
// zone for trash that lets the cleaner in and has room (a bin), so the cleaner never stands by
// a full machine for good.
// Runs: in the per-frame group, right after the collectors' work and before the bots move.

#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"
#include "Gannet/Tags/TagRef.h"

namespace Client {

class LoungersCleanerWorkSystem final : public CollectingWorkSystem {
    GN_TYPE(LoungersCleanerWorkSystem, CollectingWorkSystem)
public:
    LoungersCleanerWorkSystem() : CollectingWorkSystem("LoungersCleanerWorkSystem") {}

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken link) for an input stack without an entity.
    bool UnloadingPlace(int worker, glm::vec3& place) override;

private:
    /// The first generator zone's first input stack that takes trash; -1 for none.
    int TrashInput() const;
    /// The drop zone for trash nearest `worker` that lets it in and has room, other than
    /// `input`; -1 for none.
    int NearestBin(int worker, int input) const;
    bool TakesTrash(int zone) const;

    engine::ecs::Filter* _generators = nullptr;
    engine::ecs::Filter* _dropZones = nullptr;
    engine::ecs::Pool<GeneratorZone>* _generatorZones = nullptr;
    engine::ecs::Pool<DropZone>* _dropZonePool = nullptr;
    engine::ecs::Pool<InteractionZone>* _interactionZones = nullptr;
    engine::ecs::Pool<Gannet::TagRef>* _tags = nullptr;
};

}  // namespace Client
