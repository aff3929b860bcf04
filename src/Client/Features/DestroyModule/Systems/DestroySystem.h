#pragma once
// Reads: Destroy and Spawned, the entity's scene object (GameObjectRef) and its frame clock.
// Writes: lowers Destroy.DelayTimer; once it is no longer above 0, kills the tweens on the object
// and its direct children, removes Spawned and gives the object back to the pool service, or
// destroys the object and deletes the entity when no pool takes it.
// Runs: last in the late group, the very last system of the frame, so every earlier system of
// the frame still sees an entity marked this frame.

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

// The component is named Client::Destroy inside: the bare name is the group's tear-down hook.
class DestroySystem final : public Gannet::GNECSSystem {
    GN_TYPE(DestroySystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<DestroySystem>& injection) {
        injection.Field(&DestroySystem::_poolsService);
    }

protected:
    /// Throws std::logic_error when no pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a marked entity without a scene object.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Remove(int entity, engine::GameObject& instance);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
};

}  // namespace Client
