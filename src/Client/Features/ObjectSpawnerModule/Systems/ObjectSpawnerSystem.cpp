#include "Client/Features/ObjectSpawnerModule/Systems/ObjectSpawnerSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void ObjectSpawnerSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_poolsService) {
        throw std::logic_error("ObjectSpawnerSystem: no pool service is bound");
    }
    _world = systems.GetWorld();
    _spawners = &_world->Filter<ObjectsSpawner>().End();
    _spawnerPool = &_world->GetPool<ObjectsSpawner>();
    _actions = &_world->GetPool<PickupAction>();
    _marks = &_world->GetPool<StackUpdate>();
}

void ObjectSpawnerSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameDuration = time().deltaTime();
    for (const int order : *_spawners) {
        ObjectsSpawner& spawner = _spawnerPool->Get(order);
        // The frame in which the delay runs out only counts it down: the next object comes in
        // the frame after, and the order goes one delay after its last object.
        if (spawner.currentDelayTimer > 0.0f) {
            spawner.currentDelayTimer -= frameDuration;
        } else if (spawner.count <= 0) {
            _spawnerPool->Del(order);
        } else {
            spawner.currentDelayTimer = spawner.delayBetweenSpawn;
            --spawner.count;
            SpawnNext(spawner);
        }
    }
}

void ObjectSpawnerSystem::SpawnNext(ObjectsSpawner& spawner) {
    const int object = SpawnContent(*_poolsService, *_world, spawner.objectPrefab,
                                    spawner.targetPosition, spawner.targetRotation);
    if (object < 0) {
        ThrowBrokenLink("ObjectSpawnerSystem",
                        "'" + engine::Excerpt(spawner.objectPrefab.Name()) + "'",
                        "comes from the pools with no entity");
    }
    int target = 0;
    if (!spawner.pickupTargetEntity.Unpack(_world, target)) {
        return;  // the stack is gone: the object stays where it appeared
    }
    _actions->Add(object).PickupTargetPackedEntity = spawner.pickupTargetEntity;
    if (!_marks->Has(target)) {
        _marks->Add(target);
    }
}

}  // namespace Client
