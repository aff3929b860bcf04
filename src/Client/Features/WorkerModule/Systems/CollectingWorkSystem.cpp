#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Client {

namespace {

// A worker this near its item has come to it; this long there without the item taken, it gives
// up on it for now.
constexpr float kAtItem = 2.0f;
constexpr float kItemPatience = 4.0f;

}  // namespace

bool CollectingWorkSystem::CanPickup(const Stack& stack) const {
    if (_pickables->GetEntitiesCount() == 0) {
        return false;
    }
    if (stack.maxObjStackCount == -1) {
        return true;
    }
    return Extensions::CountValue(stack.StacksContent) < stack.maxObjStackCount;
}

void CollectingWorkSystem::SetupWork(engine::ecs::World& world, engine::ecs::Filter& workers,
                                     engine::ecs::Filter& pickables) {
    _world = &world;
    _workers = &workers;
    _pickables = &pickables;
    _transforms = &world.GetPool<Gannet::TransformRef>();
    _stacks = &world.GetPool<Stack>();
    _moveTargets = &world.GetPool<MoveTarget>();
    _waiting = &world.GetPool<WaitingAtItem>();
}

void CollectingWorkSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int worker : *_workers) {
        // A worker still walking finishes its walk first.
        if (_moveTargets->Has(worker)) {
            continue;
        }
        // Every idle worker heads for the same first item; whoever comes later is sent on to the
        // next once it arrives and finds the item gone.
        if (CanPickup(_stacks->Get(worker))) {
            const glm::vec3 item =
                RequireTransform(_name, *_transforms, *_pickables->begin()).position();
            if (!WaitedInVain(worker, item)) {
                WalkTo(worker, item);
                continue;
            }
        }
        if (glm::vec3 place; UnloadingPlace(place)) {
            WalkTo(worker, place);
        }
    }
}

bool CollectingWorkSystem::WaitedInVain(int worker, const glm::vec3& item) {
    const glm::vec3 at = RequireTransform(_name, *_transforms, worker).position();
    const bool carries = Extensions::CountValue(_stacks->Get(worker).StacksContent) > 0;
    if (!carries || glm::distance(glm::vec2(at.x, at.z), glm::vec2(item.x, item.z)) > kAtItem) {
        if (_waiting->Has(worker)) {
            _waiting->Del(worker);
        }
        return false;
    }
    WaitingAtItem& waiting = _waiting->Has(worker) ? _waiting->Get(worker) : _waiting->Add(worker);
    waiting.seconds += time().deltaTime();
    if (waiting.seconds < kItemPatience) {
        return false;
    }
    _waiting->Del(worker);
    return true;
}

void CollectingWorkSystem::WalkTo(int worker, const glm::vec3& position) {
    // No facing asked for: the worker turns the way it walks.
    _moveTargets->Add(worker).position = position;
}

}  // namespace Client
