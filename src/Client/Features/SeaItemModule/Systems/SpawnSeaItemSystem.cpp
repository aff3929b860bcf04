/*
 * Runs each spawner through a cycle: wait while its item is out, draw a pause, count it down,
 * release the next item. The state lives in the SeaItemSpawner component, not in the system, so
 * spawners run independently. ItemOut gates the cycle, and Release resets the timers only after a
 * successful spawn. The glide ashore is handed to the tweens, so Tick does not follow the item
 * afterwards.
 */
#include "Client/Features/SeaItemModule/Systems/SpawnSeaItemSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Random.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <cmath>
#include <stdexcept>

namespace Client {

void SpawnSeaItemSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_settings) {
        throw std::logic_error(
            "SpawnSeaItemSystem: no pool service or GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _spawners = &_world->Filter<SeaItemSpawner>().Inc<Gannet::TransformRef>().End();
    _spawnerPool = &_world->GetPool<SeaItemSpawner>();
    _spawned = &_world->GetPool<Spawned>();
    _throws = &_world->GetPool<ThrowAway>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void SpawnSeaItemSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int spawnerEntity : *_spawners) {
        SeaItemSpawner& spawner = _spawnerPool->Get(spawnerEntity);
        // Release indexes the template list, so an empty one must be skipped here. No waiting time
        // builds up while an item is out.
        if (spawner.seaItemPrefabs.empty() || ItemOut(spawner)) {
            continue;
        }
        // Zero means no pause is drawn yet. If the draw itself gives 0, the test below fails at
        // once and the item is released this frame.
        if (spawner.currentSpawnCooldown == 0.0f) {
            spawner.currentSpawnCooldown = _settings->Random().Range(
                spawner.spawnItemCooldownMinRange, spawner.spawnItemCooldownMaxRange);
        }
        // The timer is tested before it grows, so release comes on the frame after the pause is
        // filled: with a pause of 1.0 and frames of 0.5, the timer reaches 1.0 on the second frame
        // and the item appears on the third.
        if (spawner.currentSpawnItemTimer < spawner.currentSpawnCooldown) {
            spawner.currentSpawnItemTimer += time().deltaTime();
            continue;
        }
        Release(spawnerEntity, spawner);
    }
}

bool SpawnSeaItemSystem::ItemOut(SeaItemSpawner& spawner) const {
    int item = 0;
    if (!spawner.spawnedSeaItemPackedEntity.Unpack(_world, item)) {
        return false;
    }
    // An entity can be alive and yet no longer out: without Spawned the item counts as gone, and
    // its handle is cleared.
    if (_spawned->Has(item)) {
        return true;
    }
    spawner.spawnedSeaItemPackedEntity = {};
    return false;
}

void SpawnSeaItemSystem::Release(int spawnerEntity, SeaItemSpawner& spawner) {
    engine::Random& random = _settings->Random();
    const Gannet::GNPrefab& prefab = spawner.seaItemPrefabs[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(spawner.seaItemPrefabs.size())))];
    Gannet::GNPrefabSpawnSettings place;
    place.Position = RequireTransform("SpawnSeaItemSystem", *_transforms, spawnerEntity).position();
    // The identity rotation (w comes first in glm): items ignore the way the spawner faces.
    place.Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* instance = nullptr;
    int item = 0;
    // A pool that fails now is tried again next frame: the timers stay as they are.
    if (!_poolsService->Spawn(prefab, place, instance) ||
        !Gannet::GNEntityMappingService::GetEntity(*instance, _world, item)) {
        return;
    }
    spawner.currentSpawnItemTimer = 0.0f;
    spawner.currentSpawnCooldown = 0.0f;
    spawner.spawnedSeaItemPackedEntity = _world->PackEntity(item);
    if (!_spawned->Has(item)) {
        _spawned->Add(item);
    }
    // Only the ground plane's offsets count, whichever their sign.
    const float a = std::abs(spawner.spawnTargetOffset.x);
    const float b = std::abs(spawner.spawnTargetOffset.z);
    // An offset of (-2, 5, 3) lands the item within 2 of the target on x and within 3 on z, at the
    // target's own height. Without the absolute values, -2 would turn the range's bounds around.
    const glm::vec3 landing = spawner.spawnTargetPoint->position() +
                              glm::vec3(random.Range(-a, a), 0.0f, random.Range(-b, b));
    engine::Runtime::Of(instance->graph())
        .tweens.Move(instance->transform(), landing, spawner.spawnMoveDuration);
    // The throw-back point belongs to the spawner and is not among ThrowAway's authored fields, so
    // it is filled in at each release. An item without ThrowAway still glides ashore.
    if (_throws->Has(item)) {
        _throws->Get(item).throwTargetTransform = spawner.throwBackPoint;
    }
}

}  // namespace Client
