#pragma once
// The entity a graph task acts on: its owner object's entity in the default world. Taken once,
// at the task's first use (its Init); Entity() then answers the live entity, or raises
// "<object name> has been destroyed" once it died.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/IGNContainer.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

class TaskOwner {
public:
    /// Throws std::logic_error when no worlds service is bound or `owner` has no GNEntity.
    void Take(Gannet::IGNContainer& container, const engine::GameObject& owner);

    engine::ecs::World& world() const { return *_world; }
    /// Throws std::runtime_error("<name> has been destroyed") once the entity died.
    int Entity() const;

private:
    const engine::GameObject* _object = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::PackedEntity _entity;
};

}  // namespace Client
