/*
 * Hands out pooled instances and takes them back. Spawn finds the template's pool, takes an idle
 * instance or makes one, then activates, poses and parents it; Despawn goes from instance id to
 * template to pool, and parks or destroys the object. The maps keyed by instance id are the shared
 * record of what the service made, and Forget clears an object's entries from them. Both paths end
 * by calling a callback that is never empty.
 */
#include "Gannet/Pools/GNSplitPoolService.h"

#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Pools/GNPoolDestroyWatch.h"

#include <utility>

namespace Gannet {

bool GNSplitPoolService::Spawn(const GNPrefab& prefab, const GNPrefabSpawnSettings& settings,
                               engine::GameObject*& instance) {
    instance = nullptr;
    // Before initialisation the lookup is skipped, so it fails the same way as an unknown
    // template: null instance, callback told false.
    const auto found = _isInitialized ? _gnPrefabToPool.find(prefab) : _gnPrefabToPool.end();
    if (found == _gnPrefabToPool.end()) {
        _onPoolSpawn(nullptr, false);
        return false;
    }
    GNPrefabPool& pool = *found->second;
    // Reuse comes first; a new instance is made only when the pool has run dry.
    engine::GameObject* taken = pool.TakeIdle();
    if (!taken) {
        taken = MakeInstance(pool);
    }
    if (!taken) {
        _onPoolSpawn(nullptr, false);
        return false;
    }
    taken->SetActive(true);

    engine::Transform& transform = taken->transform();
    if (settings.Position) {
        transform.SetPosition(*settings.Position);
    }
    if (settings.Rotation) {
        transform.SetRotation(*settings.Rotation);
    }
    int entity = 0;
    // The entity keeps its own record of the starting pose, which must match the pose just set on
    // the transform. An instance without an entity or a TransformRef skips this, and a part not
    // given keeps its recorded value.
    if (GNEntityMappingService::GetEntity(*taken, _ecsWorld, entity)) {
        auto& transformRefs = _ecsWorld->GetPool<TransformRef>();
        if (transformRefs.Has(entity)) {
            TransformRef& transformRef = transformRefs.Get(entity);
            if (settings.Position) {
                transformRef.InitialPosition = *settings.Position;
            }
            if (settings.Rotation) {
                transformRef.InitialRotation = *settings.Rotation;
            }
        }
    }
    // After the pose, keeping the world pose: the position given stays in force.
    transform.SetParent(settings.Parent, true);

    // The callback comes last, when the instance is active, posed and parented and the caller's
    // pointer is already set.
    instance = taken;
    _onPoolSpawn(taken, true);
    return true;
}

bool GNSplitPoolService::Despawn(engine::GameObject* instance) {
    // Parked instances are inactive, so a second return normally ends here, before the pool's own
    // check. An object that something else has deactivated is turned away too.
    if (!instance || !instance->activeSelf()) {
        return false;
    }
    // Objects the service did not make have no entry here and are refused untouched.
    const auto prefab = _instanceToGNPrefab.find(instance->instanceId());
    if (prefab == _instanceToGNPrefab.end()) {
        return false;
    }
    const auto found = _gnPrefabToPool.find(prefab->second);
    if (found == _gnPrefabToPool.end()) {
        return false;
    }
    GNPrefabPool& pool = *found->second;
    // A refused return leaves the object as it was and raises no callback; the other two outcomes
    // count as accepted.
    switch (pool.Return(*instance)) {
        case GNPrefabPool::ReturnResult::AlreadyIdle:
            return false;
        case GNPrefabPool::ReturnResult::Full:
            Discard(*instance);
            break;
        case GNPrefabPool::ReturnResult::Kept:
            Park(*instance, pool);
            break;
    }
    _onPoolDespawn(instance);
    return true;
}

void GNSplitPoolService::SetOnPoolSpawn(SpawnCallback callback) {
    // Calling an empty std::function throws, and Spawn calls this without a test, so an empty
    // callback is replaced by one that does nothing.
    _onPoolSpawn = callback ? std::move(callback) : [](engine::GameObject*, bool) {};
}

void GNSplitPoolService::SetOnPoolDespawn(DespawnCallback callback) {
    _onPoolDespawn = callback ? std::move(callback) : [](engine::GameObject*) {};
}

int GNSplitPoolService::IdleCount(const GNPrefab& prefab) const {
    const auto found = _gnPrefabToPool.find(prefab);
    return found != _gnPrefabToPool.end() ? found->second->IdleCount() : 0;
}

const GNPrefab* GNSplitPoolService::PrefabOf(const engine::GameObject& instance) const {
    // The pointer leads into the map's entry, so it is valid only until the instance is forgotten.
    const auto found = _instanceToGNPrefab.find(instance.instanceId());
    return found != _instanceToGNPrefab.end() ? &found->second : nullptr;
}

engine::Transform* GNSplitPoolService::SceneParent(const GNScene& scene) const {
    const auto found = _sceneParent.find(scene);
    return found != _sceneParent.end() ? found->second : nullptr;
}

// Readies an instance for its next life. Components are stripped and reset while it is still
// active, then it is switched off and moved under the parent of the scene that sized its pool.
void GNSplitPoolService::Park(engine::GameObject& instance, const GNPrefabPool& pool) {
    StripPoolRemoveComponents(instance);
    ResetComponents(instance);
    instance.SetActive(false);
    instance.transform().SetParent(&ParentFor(pool.Scene()), true);
}

void GNSplitPoolService::StripPoolRemoveComponents(engine::GameObject& instance) const {
    int entity = 0;
    if (!GNEntityMappingService::GetEntity(instance, _ecsWorld, entity)) {
        return;
    }
    for (const int typeIndex : _removeComponentHashSet) {
        // A type the world has no pool for gives null and is skipped.
        if (engine::ecs::IPool* components = _ecsWorld->GetPoolById(typeIndex)) {
            components->Del(entity);
        }
    }
}

void GNSplitPoolService::ResetComponents(const engine::GameObject& instance) const {
    // Instances without resettable components have no entry, so nothing is done for them.
    const auto found = _instanceToReset.find(instance.instanceId());
    if (found == _instanceToReset.end()) {
        return;
    }
    for (IGNPoolReset* component : found->second) {
        component->PoolReset();
    }
}

void GNSplitPoolService::Discard(engine::GameObject& instance) {
    // The pool keeps enough idle ones: this one ends here, and its entity goes with it.
    Forget(instance.instanceId());
    // Forget has already detached the watch, so this destruction is not reported back to the
    // service.
    _graph.Destroy(instance);
}

// Clears the three maps keyed by instance id; an id without entries does no harm. The idle list is
// not touched here, so an instance that may be idle must also be dropped from its pool.
void GNSplitPoolService::Forget(int instanceId) {
    _instanceToGNPrefab.erase(instanceId);
    if (const auto watch = _instanceToComponent.find(instanceId);
        watch != _instanceToComponent.end()) {
        // Detached before its entry goes, since afterwards the service has no pointer left to
        // silence it with.
        watch->second->Detach();
        _instanceToComponent.erase(watch);
    }
    _instanceToReset.erase(instanceId);
}

// Handles an instance destroyed from outside. It may have been idle, so its pointer leaves the
// pool first, or a later TakeIdle could return a freed object.
void GNSplitPoolService::OnInstanceDestroyed(engine::GameObject& instance, GNPrefabPool& pool) {
    pool.Forget(instance);
    Forget(instance.instanceId());
}

}  // namespace Gannet
