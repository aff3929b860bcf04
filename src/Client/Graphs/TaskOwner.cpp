/*
 * Ties a graph task to the entity of its owner object: Take must succeed once before Entity or
 * world is used.
 */
#include "Client/Graphs/TaskOwner.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <stdexcept>

namespace Client {

void TaskOwner::Take(Gannet::IGNContainer& container, const engine::GameObject& owner) {
    auto* worlds = container.Resolve<Gannet::IGNWorldsService>();
    if (!worlds) {
        throw std::logic_error("no worlds service is bound");
    }
    const auto* entity = owner.GetComponent<Gannet::GNEntity>();
    if (!entity) {
        throw std::logic_error(ObjectLabel(owner) + " has no GNEntity");
    }
    // Stored only after both checks, so a throw leaves the earlier state whole. The object is kept
    // by plain pointer and must outlive this one, because Entity reads its name even after the
    // entity has died.
    _object = &owner;
    _world = &worlds->Default();
    _entity = entity->PackedEntity();
}

int TaskOwner::Entity() const {
    int entity = 0;
    if (!_entity.Unpack(_world, entity)) {
        throw std::runtime_error(_object->name() + " has been destroyed");
    }
    return entity;
}

}  // namespace Client
