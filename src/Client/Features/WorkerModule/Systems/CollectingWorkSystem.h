#pragma once
// What the collectors' and the cleaners' work systems share: each worker of the role on duty that
// is not walking is sent to the first item there is to pick up, while its stack has room, and to
// its unloading place otherwise. The carried-stack systems pick the items up on the way and the
// zone there unloads them. A worker that stands at its item for a while without getting it (one
// it cannot reach, say) takes what it carries to be unloaded rather than wait for it for good.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Client {

class CollectingWorkSystem : public Gannet::GNECSSystem {
    GN_TYPE(CollectingWorkSystem, GNECSSystem)
public:
    /// False while there is nothing to pick up; else whether `stack` has room (an unlimited stack,
    /// maxObjStackCount -1, always has).
    bool CanPickup(const Stack& stack) const;

protected:
    explicit CollectingWorkSystem(std::string_view name) : _name(name) {}

    /// Keeps the role's workers on duty and the items they collect.
    void SetupWork(engine::ecs::World& world, engine::ecs::Filter& workers,
                   engine::ecs::Filter& pickables);
    /// Throws std::logic_error (a broken link) for an item or unloading place without a transform,
    /// or as UnloadingPlace does.
    void Tick(engine::ecs::Systems& systems) final;
    /// Where a worker that can pick nothing up goes to unload, in `place`; false for nowhere.
    virtual bool UnloadingPlace(glm::vec3& place) = 0;

    std::string_view _name;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;

private:
    void WalkTo(int worker, const glm::vec3& position);
    /// Whether `worker`, carrying something, has stood by `item` long enough without getting it.
    bool WaitedInVain(int worker, const glm::vec3& item);

    engine::ecs::Filter* _workers = nullptr;
    engine::ecs::Filter* _pickables = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<WaitingAtItem>* _waiting = nullptr;
};

}  // namespace Client
