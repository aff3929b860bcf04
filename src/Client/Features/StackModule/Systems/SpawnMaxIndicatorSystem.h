#pragma once
// Reads: stacks that want a "max" marker (SpawnMaxIndicator, Stack), their capacity and count.
// Writes: spawns the pooled marker "Others/Max Indicator" under the stack once it is full (the
// marker names its stack and gets Spawned); gives it back to the pool as soon as the stack has
// room again. Unlimited stacks and stacks without anchors never get one.
// Runs: in the per-frame group, after the object spawners.

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class SpawnMaxIndicatorSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SpawnMaxIndicatorSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<SpawnMaxIndicatorSystem>& injection) {
        injection.Field(&SpawnMaxIndicatorSystem::_parameters)
            .Field(&SpawnMaxIndicatorSystem::_poolsService);
    }

protected:
    /// Throws std::logic_error when no PlayerParametersService or pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a stack without a transform, or a
    /// marker template without MaxIndicator.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Withdraw(SpawnMaxIndicator& wanted, int marker);
    void Show(int owner, SpawnMaxIndicator& wanted);

    PlayerParametersService* _parameters = nullptr;
    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _stacks = nullptr;
    engine::ecs::Pool<Stack>* _stackPool = nullptr;
    engine::ecs::Pool<SpawnMaxIndicator>* _wanted = nullptr;
    engine::ecs::Pool<MaxIndicator>* _markers = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
