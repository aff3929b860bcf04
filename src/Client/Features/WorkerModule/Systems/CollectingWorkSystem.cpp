#include "Client/Features/WorkerModule/Systems/CollectingWorkSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

namespace Client {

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
            const int item = *_pickables->begin();
            WalkTo(worker, RequireTransform(_name, *_transforms, item).position());
        } else if (glm::vec3 place; UnloadingPlace(place)) {
            WalkTo(worker, place);
        }
    }
}

void CollectingWorkSystem::WalkTo(int worker, const glm::vec3& position) {
    // No facing asked for: the worker turns the way it walks.
    _moveTargets->Add(worker).position = position;
}

}  // namespace Client
