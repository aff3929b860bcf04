#pragma once
// What the collectors' and the cleaners' work systems share: each worker of the role on duty that
// is not walking is sent to the first item there is to pick up, while its stack has room, and to
// its unloading place otherwise. The carried-stack systems pick the items up on the way and the
// zone there unloads them. A walk that comes no nearer for a while (through a line of visitors
// standing across the way, say, or to an item the worker stands by and never gets) is dropped,
// and its item left alone for a while: the worker goes on to the next item, or to unload.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/WorkerModule/Components/WorkWalk.h"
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
    /// Whether `stack` holds fewer items than it may (an unlimited one always does).
    static bool HasRoom(const Stack& stack);

    /// A walk on duty that comes this much nearer keeps going; one that has not for the patience
    /// is dropped, and its item left alone for the rest.
    static constexpr float kHeadway = 0.3f;
    static constexpr float kPatience = 4.0f;
    static constexpr double kGivenUpSeconds = 20.0;

protected:
    explicit CollectingWorkSystem(std::string_view name) : _name(name) {}

    /// Keeps the role's workers on duty and the items they collect.
    void SetupWork(engine::ecs::World& world, engine::ecs::Filter& workers,
                   engine::ecs::Filter& pickables);
    /// Throws std::logic_error (a broken link) for a worker, item or unloading place without a
    /// transform, or as UnloadingPlace does.
    void Tick(engine::ecs::Systems& systems) final;
    /// Where `worker`, which can pick nothing up, goes to unload, in `place`; false for nowhere.
    virtual bool UnloadingPlace(int worker, glm::vec3& place) = 0;

    std::string_view _name;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;

private:
    /// Where `worker`, not walking, goes next: the first item it can pick up (in `item`), else
    /// its unloading place; false for nowhere.
    bool Choose(int worker, glm::vec3& goal, engine::ecs::PackedEntity& item);
    /// The walk of `worker`, standing at `at`, to `goal` for `item`, watched from now on if it is
    /// a new one.
    WorkWalk& Watch(int worker, const glm::vec3& at, const glm::vec3& goal,
                    const engine::ecs::PackedEntity& item);
    /// The item of the walk watched, if `goal` is where it goes.
    engine::ecs::PackedEntity WatchedItem(int worker, const glm::vec3& goal) const;
    /// Whether `walk`, now at `at`, has come no nearer for the patience.
    bool Stalled(WorkWalk& walk, const glm::vec3& at) const;
    /// Drops the watched walk and leaves its item, if any, alone for a while.
    void GiveUp(int worker, const engine::ecs::PackedEntity& item);
    bool GivenUp(int worker, const engine::ecs::PackedEntity& item) const;

    engine::ecs::Filter* _workers = nullptr;
    engine::ecs::Filter* _pickables = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<WorkWalk>* _walks = nullptr;
    engine::ecs::Pool<GivenUpItems>* _givenUp = nullptr;
};

}  // namespace Client
