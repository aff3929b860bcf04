#pragma once
// Bringing a hired worker into the level at its worker point: the same at start-up
// (InitWorkerSystem) and at the moment of hiring (UnlockWorkersSystem).

#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Engine/Ecs/World.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Gannet {
class IGNPoolsService;
}  // namespace Gannet

namespace Client {

struct HiredWorker {
    /// Null when the pools give no copy of the point's template.
    engine::GameObject* object = nullptr;
    /// The copy's entity, marked Spawned; -1 when there is no copy or it has no live entity.
    int entity = -1;
};

/// Takes the worker of `point` from the pools, with no parent, at `place`'s position and
/// rotation (the origin for a null place), its navigation agent warped there.
HiredWorker SpawnWorker(Gannet::IGNPoolsService& pools, engine::ecs::World& world,
                        const WorkerPoint& point, const engine::Transform* place);

}  // namespace Client
