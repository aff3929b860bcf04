/*
 * Throws finished items out of the generators and starts their cooldown. Tick calls Drop for each
 * machine marked GeneratorDrop; Drop finds the output stack, spawns the item and gives it a
 * PickupAction towards that stack. Only a successful throw moves the machine on: otherwise it
 * keeps its mark and is tried again on the next pass.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneDropSystem.h"

#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"

#include <glm/vec3.hpp>

#include <stdexcept>
#include <string>

namespace Client {

namespace {

// Made items pop out above the machine and fall into the output stack along its curve.
const glm::vec3 kAboveSpawnPlace{0.0f, 2.0f, 0.0f};

// Both branches yield a reference, so the one assignment fills a new component or overwrites the
// whole of an existing one.
template <class T>
void AddOrReplace(engine::ecs::Pool<T>& pool, int entity, const T& value) {
    (pool.Has(entity) ? pool.Get(entity) : pool.Add(entity)) = value;
}

}  // namespace

void GeneratorZoneDropSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_items) {
        throw std::logic_error("GeneratorZoneDropSystem: no pool service or ItemService is bound");
    }
    _world = systems.GetWorld();
    _generators = GeneratorRules(*_world);
    _dropping = &_world->Filter<GeneratorZone>().Inc<GeneratorDrop>().End();
    _zones = &_world->GetPool<GeneratorZone>();
    _drops = &_world->GetPool<GeneratorDrop>();
    _cooldowns = &_world->GetPool<GeneratorCooldownTimer>();
    _actions = &_world->GetPool<PickupAction>();
    _ignoreTimers = &_world->GetPool<PickupIgnoreTimer>();
    _objects = &_world->GetPool<Gannet::GameObjectRef>();
}

void GeneratorZoneDropSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int machine : *_dropping) {
        GeneratorZone& zone = _zones->Get(machine);
        if (Drop(machine, zone)) {
            _cooldowns->Add(machine).Timer = zone.cooldownTime;
            // Drop throws when there is no place to use, so the size is not zero here. With three
            // places the index runs 0, 1, 2, 0.
            zone.currentIndex =
                (zone.currentIndex + 1) % static_cast<int>(zone.spawnTransforms.size());
            _drops->Del(machine);
        }
    }
}

bool GeneratorZoneDropSystem::Drop(int machine, GeneratorZone& zone) {
    // The output is checked before anything is spawned, so a missing stack leaves no item without
    // a target.
    const int output = _generators.StackEntity(zone.dropZoneObject);
    if (output < 0) {
        return false;
    }
    const int places = static_cast<int>(zone.spawnTransforms.size());
    // An empty list, an index out of range and a null entry all end as a null place, and so in the
    // exception below.
    const engine::Transform* place = zone.currentIndex >= 0 && zone.currentIndex < places
                                         ? zone.spawnTransforms[zone.currentIndex]
                                         : nullptr;
    if (!place) {
        const engine::GameObject* object =
            _objects->Has(machine) ? _objects->Get(machine).instance : nullptr;
        throw std::logic_error("generator '" + engine::Excerpt(object ? object->name() : "") +
                               "' has no spawn transform " + std::to_string(zone.currentIndex));
    }
    // A place at (3, 1, 5) makes the item appear at (3, 3, 5), upright and at the root of the
    // scene.
    const int item = SpawnContent(*_poolsService, *_world, _items->GetPrefab(zone.generateItemTag),
                                  place->position() + kAboveSpawnPlace);
    if (item < 0) {
        return false;
    }
    PickupAction request;
    request.PickupTargetPackedEntity = _world->PackEntity(output);
    AddOrReplace(*_actions, item, request);
    PickupIgnoreTimer ignore;
    ignore.Timer = zone.ignorePickupDelayTime;
    AddOrReplace(*_ignoreTimers, item, ignore);
    return true;
}

}  // namespace Client
