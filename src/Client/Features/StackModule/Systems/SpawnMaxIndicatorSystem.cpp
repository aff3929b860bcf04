/*
 * Keeps each limited stack with anchors in one of two states, marked as full or unmarked, with the
 * state held in the stack's own SpawnMaxIndicator as a packed link to its marker. Tick compares
 * count with capacity and moves between the states: Show when no live marker is linked and the
 * stack is full, Withdraw when one is linked and there is room. Both update the link, which is
 * what the next tick decides by.
 */
#include "Client/Features/StackModule/Systems/SpawnMaxIndicatorSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <stdexcept>

namespace Client {

void SpawnMaxIndicatorSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    if (!_parameters || !_poolsService) {
        throw std::logic_error(
            "SpawnMaxIndicatorSystem: no PlayerParametersService or pool service is bound");
    }
    _world = systems.GetWorld();
    _stacks = &_world->Filter<SpawnMaxIndicator>().Inc<Stack>().End();
    _stackPool = &_world->GetPool<Stack>();
    _wanted = &_world->GetPool<SpawnMaxIndicator>();
    _markers = &_world->GetPool<MaxIndicator>();
    _spawned = &_world->GetPool<Spawned>();
    _gameObjects = &_world->GetPool<Gannet::GameObjectRef>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void SpawnMaxIndicatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int owner : *_stacks) {
        const Stack& stack = _stackPool->Get(owner);
        const int capacity = StackCapacity(stack, *_parameters);
        // A negative capacity means no limit; without this test even an empty stack would count as
        // full, since 0 >= -1.
        if (capacity < 0 || stack.stackTargetTransforms.empty()) {
            continue;
        }
        const int count = Extensions::CountValue(stack.StacksContent);
        SpawnMaxIndicator& wanted = _wanted->Get(owner);
        int marker = 0;
        // Unpack also fails for a marker that died elsewhere, so a stack that is still full gets a
        // new one. With capacity 5, a count of 5 shows the marker and 4 withdraws it.
        if (wanted.SpawnedMaxIndicatorPackedEntity.Unpack(_world, marker)) {
            if (count < capacity) {
                Withdraw(wanted, marker);
            }
        } else if (count >= capacity) {
            Show(owner, wanted);
        }
    }
}

void SpawnMaxIndicatorSystem::Withdraw(SpawnMaxIndicator& wanted, int marker) {
    _spawned->Del(marker);
    if (_gameObjects->Has(marker)) {
        _poolsService->Despawn(_gameObjects->Get(marker).instance);
    }
    wanted.SpawnedMaxIndicatorPackedEntity = {};
}

void SpawnMaxIndicatorSystem::Show(int owner, SpawnMaxIndicator& wanted) {
    Gannet::GNPrefabSpawnSettings settings;
    settings.Position = glm::vec3(0.0f);
    settings.Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Looked up before Spawn, so a stack without a transform throws before anything is taken from
    // the pool.
    settings.Parent = &RequireTransform("SpawnMaxIndicatorSystem", *_transforms, owner);
    engine::GameObject* instance = nullptr;
    int marker = 0;
    if (!_poolsService->Spawn(Gannet::Generated::GNPrefabs::Others__Max_Indicator(), settings,
                              instance) ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, _world, marker)) {
        return;
    }
    if (!_markers->Has(marker)) {
        ThrowBrokenLink("SpawnMaxIndicatorSystem", ObjectLabel(*instance), "has no MaxIndicator");
    }
    // The link runs both ways: the stack finds its marker to withdraw it, and the marker names the
    // stack it belongs to.
    wanted.SpawnedMaxIndicatorPackedEntity = _world->PackEntity(marker);
    MaxIndicator& indicator = _markers->Get(marker);
    indicator.stackPackedEntity = _world->PackEntity(owner);
    indicator.ignoreNotificationArrow = wanted.ignoreNotificationArrow;
    _spawned->Add(marker);
}

}  // namespace Client
