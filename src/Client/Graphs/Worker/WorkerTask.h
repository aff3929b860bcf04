#pragma once
// The base of the workers' graph tasks (Base: Gannet::GNActionTask<> or
// GNConditionTask<>): at its first use it keeps the default world and its
// owner's entity, and each use starts by finding that entity alive.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "Engine/Graphs/GraphError.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"

namespace Client {

template <class Base>
class WorkerTask : public Base {
    GN_TYPE(WorkerTask, Base)

protected:
    /// Keeps the world's filters and pools the task reads.
    virtual void InitWork(engine::ecs::World& world) = 0;

    /// The owner's entity; throws engine::graphs::GraphError ("<name> has been
    /// destroyed") when the owner has no live entity.
    int Owner() const {
        int entity = 0;
        if (!_owner.Unpack(_world, entity)) {
            throw engine::graphs::GraphError(this->gameObject().name() + " has been destroyed");
        }
        return entity;
    }

    engine::ecs::World* _world = nullptr;

private:
    void Init(Gannet::IGNContainer* container) final {
        _world = &container->Resolve<Gannet::IGNWorldsService>()->Default();
        Gannet::GNEntityMappingService::GetEntityPacked(this->gameObject(), _owner);
        InitWork(*_world);
    }

    engine::ecs::PackedEntity _owner;
};

}  // namespace Client
