/*
 * Sends workers to items and then to an unloading place, and breaks off walks that make no
 * headway. MoveTarget is the order to walk; WorkWalk is this code's own record of that walk, which
 * Watch starts and Stalled updates. When a walk stalls, GiveUp bars its item for a while and
 * Choose looks for another goal. SetupWork must run before Tick, as it fills in the filters and
 * pools.
 */
#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/Extensions.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace Client {

namespace {

bool SamePlace(const glm::vec3& a, const glm::vec3& b) {
    return Extensions::FlatDistance(a, b) < 0.01f;
}

}  // namespace

bool CollectingWorkSystem::CanPickup(const Stack& stack) const {
    return _pickables->GetEntitiesCount() > 0 && HasRoom(stack);
}

// A limit of -1 means no limit. With a limit of 4, a stack of 3 has room and a stack of 4 has
// none.
bool CollectingWorkSystem::HasRoom(const Stack& stack) {
    return stack.maxObjStackCount == -1 ||
           Extensions::CountValue(stack.StacksContent) < stack.maxObjStackCount;
}

void CollectingWorkSystem::SetupWork(engine::ecs::World& world, engine::ecs::Filter& workers,
                                     engine::ecs::Filter& pickables) {
    _world = &world;
    _workers = &workers;
    _pickables = &pickables;
    _transforms = &world.GetPool<Gannet::TransformRef>();
    _stacks = &world.GetPool<Stack>();
    _moveTargets = &world.GetPool<MoveTarget>();
    _walks = &world.GetPool<WorkWalk>();
    _givenUp = &world.GetPool<GivenUpItems>();
}

void CollectingWorkSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int worker : *_workers) {
        const glm::vec3 at = RequireTransform(_name, *_transforms, worker).position();
        // A worker still walking finishes its walk first, unless it gets nowhere. One that stands
        // where it was sent is sent there again: by an item it never gets, that walk stalls too.
        const bool walking = _moveTargets->Has(worker);
        glm::vec3 goal;
        engine::ecs::PackedEntity item;
        if (walking) {
            goal = _moveTargets->Get(worker).position;
            item = WatchedItem(worker, goal);
        } else if (!Choose(worker, goal, item)) {
            continue;
        }
        // Watch runs first, so Stalled measures against a record that belongs to this goal and
        // item.
        if (!Stalled(Watch(worker, at, goal, item), at)) {
            if (!walking) {
                _moveTargets->Add(worker).position = goal;
            }
            continue;
        }
        // The item is barred before Choose runs again, otherwise Choose could return the same one.
        GiveUp(worker, item);
        if (walking) {
            // The old target goes even when Choose finds nothing, which leaves the worker
            // standing; it also clears the way for the Add below.
            _moveTargets->Del(worker);
        }
        if (Choose(worker, goal, item)) {
            Watch(worker, at, goal, item);
            _moveTargets->Add(worker).position = goal;
        }
    }
}

bool CollectingWorkSystem::Choose(int worker, glm::vec3& goal, engine::ecs::PackedEntity& item) {
    // Every idle worker heads for the same first item; whoever comes later is sent on to the
    // next once it arrives and finds the item gone.
    if (CanPickup(_stacks->Get(worker))) {
        for (const int pickable : *_pickables) {
            item = _world->PackEntity(pickable);
            if (!GivenUp(worker, item)) {
                goal = RequireTransform(_name, *_transforms, pickable).position();
                return true;
            }
        }
    }
    // The loop may have left the handle of a given-up item here. It is cleared because the
    // unloading place has no item to bar.
    item = {};
    return UnloadingPlace(worker, goal);
}

WorkWalk& CollectingWorkSystem::Watch(int worker, const glm::vec3& at, const glm::vec3& goal,
                                      const engine::ecs::PackedEntity& item) {
    const bool watched = _walks->Has(worker);
    WorkWalk& walk = watched ? _walks->Get(worker) : _walks->Add(worker);
    // A new goal or item starts a fresh record with the present distance as nearest and no stalled
    // time; otherwise the running one is kept.
    if (!watched || !SamePlace(walk.goal, goal) || walk.item != item) {
        walk = WorkWalk{goal, item, Extensions::FlatDistance(at, goal), 0.0f};
    }
    return walk;
}

engine::ecs::PackedEntity CollectingWorkSystem::WatchedItem(int worker,
                                                            const glm::vec3& goal) const {
    // A goal that differs from the record was set by something else, so the walk counts as having
    // no item.
    if (_walks->Has(worker) && SamePlace(_walks->Get(worker).goal, goal)) {
        return _walks->Get(worker).item;
    }
    return {};
}

bool CollectingWorkSystem::Stalled(WorkWalk& walk, const glm::vec3& at) const {
    const float distance = Extensions::FlatDistance(at, walk.goal);
    // Smaller gains leave nearest alone, so slow progress still adds up. Were kHeadway 0.5 and
    // nearest 5, a distance of 4.7 would count as stalled time, while 4.4 would become the new
    // nearest.
    if (distance < walk.nearest - kHeadway) {
        walk.nearest = distance;
        walk.stalled = 0.0f;
        return false;
    }
    walk.stalled += time().deltaTime();
    return walk.stalled >= kPatience;
}

void CollectingWorkSystem::GiveUp(int worker, const engine::ecs::PackedEntity& item) {
    _walks->Del(worker);
    // Without an item there is nothing to bar; dropping the record alone gives the next walk its
    // full patience.
    if (item == engine::ecs::PackedEntity{}) {
        return;
    }
    GivenUpItems& givenUp = _givenUp->Has(worker) ? _givenUp->Get(worker) : _givenUp->Add(worker);
    // The entry that ends first (one already over, else the oldest) makes room.
    auto& entry = *std::ranges::min_element(givenUp.entries, {}, &GivenUpItems::Entry::until);
    // Unused entries have an end time of 0 and are filled first; a fifth item barred while four
    // are running replaces the one due to end soonest.
    entry = {item, time().time() + kGivenUpSeconds};
}

bool CollectingWorkSystem::GivenUp(int worker, const engine::ecs::PackedEntity& item) const {
    if (!_givenUp->Has(worker)) {
        return false;
    }
    const double now = time().time();
    // Entries are not erased when their time is over; the time test makes them stop counting.
    return std::ranges::any_of(_givenUp->Get(worker).entries, [&](const auto& entry) {
        return entry.item == item && entry.until > now;
    });
}

}  // namespace Client
