/*
 * Compares the entities found by a probe with those remembered from earlier steps. Setup has to
 * run first, because it sizes the result buffer and fetches the event pools. Each FixedUpdate then
 * empties the per-step sets, fills Colliders and Count, sorts the entities found into the sets and
 * copies these into the events. Only _entitiesDictionary carries knowledge from one step to the
 * next.
 */
#include "Gannet/ECS/Physics3D/GNTriggerCastEventsProvider.h"

#include "Engine/Ecs/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Gannet {

void GNTriggerCastEventsProvider::Setup(engine::ecs::World* world,
                                        engine::ecs::PackedEntity entity) {
    // Checked before the casts below, where -1 would turn into an enormous unsigned size.
    if (hitCount < 0) {
        throw std::invalid_argument("trigger cast on '" + gameObject().name() +
                                    "': hitCount must not be negative, got " +
                                    std::to_string(hitCount));
    }
    _world = world;
    _packedEntity = entity;
    Colliders.assign(static_cast<std::size_t>(hitCount), nullptr);
    Count = 0;
    // A repeated Setup starts with nobody inside, so the new entity gets no Stay or Exit for
    // contacts of the former one.
    _entitiesDictionary.clear();
    _entitiesDictionary.reserve(static_cast<std::size_t>(hitCount));
    _enterHashSet.Reserve(hitCount);
    _stayHashSet.Reserve(hitCount);
    _exitHashSet.Reserve(hitCount);
    if (!world) {
        return;
    }
    _enters = &world->GetPool<GNTrigger3D_Enter>();
    _stays = &world->GetPool<GNTrigger3D_Stay>();
    _exits = &world->GetPool<GNTrigger3D_Exit>();
}

void GNTriggerCastEventsProvider::FixedUpdate() {
    int entity = 0;
    if (!_packedEntity.Unpack(_world, entity)) {
        return;
    }
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(graph());
    if (!physics) {
        throw std::logic_error("trigger cast on '" + gameObject().name() +
                               "': its scene has no physics world");
    }
    // Has to precede the probe's evaluation: a mark left over from the last step would hide an
    // entity that has since gone.
    ClearData();
    Count = CheckColliders(*physics, Colliders);
    CheckEvents(entity);
}

void GNTriggerCastEventsProvider::ClearData() {
    _enterHashSet.Clear();
    _stayHashSet.Clear();
    _exitHashSet.Clear();
    // The entries themselves stay; only their marks go down, and FindEntities raises them again
    // for entities it meets.
    for (Inside& inside : _entitiesDictionary) {
        inside.found = false;
    }
}

void GNTriggerCastEventsProvider::CheckEvents(int entity) {
    FindEntities();
    // Runs after FindEntities, when a mark still down means the entity was missed. With A and B
    // inside and a probe finding B and C, B stays, C enters, A exits, and B and C are remembered.
    DropMissedEntities();
    Publish(*_enters, _enterHashSet, entity);
    Publish(*_stays, _stayHashSet, entity);
    Publish(*_exits, _exitHashSet, entity);
}

void GNTriggerCastEventsProvider::FindEntities() {
    for (int i = 0; i < Count; ++i) {
        engine::ecs::PackedEntity other;
        if (!GNEntityMappingService::GetEntityPacked(Colliders[i]->gameObject(), other)) {
            continue;
        }
        const auto inside =
            std::find_if(_entitiesDictionary.begin(), _entitiesDictionary.end(),
                         [other](const Inside& entry) { return entry.entity == other; });
        if (inside != _entitiesDictionary.end()) {
            // Also the second collider of an entity that entered in this step: it stays too.
            _stayHashSet.Add(other);
            inside->found = true;
        } else {
            _enterHashSet.Add(other);
            _entitiesDictionary.push_back({other, true});
        }
    }
}

void GNTriggerCastEventsProvider::DropMissedEntities() {
    // Exits are gathered before the erase, which discards the handles they need.
    for (const Inside& inside : _entitiesDictionary) {
        if (!inside.found) {
            _exitHashSet.Add(inside.entity);
        }
    }
    std::erase_if(_entitiesDictionary, [](const Inside& inside) { return !inside.found; });
}

template <class Event>
void GNTriggerCastEventsProvider::Publish(engine::ecs::Pool<Event>& pool,
                                          const GNPackedEntitySet& handles, int entity) {
    // Leaves before GNEventOf is called, so a step with nothing to report does not touch the pool.
    if (handles.Empty()) {
        return;
    }
    GNPackedEntitySet& other = GNEventOf(pool, entity).Other;
    for (const engine::ecs::PackedEntity handle : handles) {
        other.Add(handle);
    }
}

}  // namespace Gannet
