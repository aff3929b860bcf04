#pragma once
// Reads: generators with a made item (GeneratorZone, GeneratorDrop), their output stack and spawn
// places; the item catalogue's pool templates.
// Writes: takes the item of generateItemTag from its pool, 2 above the next spawn place, sends it
// to the output stack (a PickupAction without credit or destruction, and a PickupIgnoreTimer of
// ignorePickupDelayTime), marks it Spawned, moves on to the next spawn place and starts the
// cool-down (GeneratorCooldownTimer) in place of GeneratorDrop. While the output stack object
// has no Stack or the pool gives nothing, the drop waits for a later frame.
// Runs: in the per-frame group, right after GeneratorZonePickupSystem.

#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/GeneratorZoneModule/GeneratorRules.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Services/ItemService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class GeneratorZoneDropSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZoneDropSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<GeneratorZoneDropSystem>& injection) {
        injection.Field(&GeneratorZoneDropSystem::_poolsService)
            .Field(&GeneratorZoneDropSystem::_items);
    }

protected:
    /// Throws std::logic_error when no pool service or ItemService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a machine without a spawn place, and
    /// std::invalid_argument for an item the catalogue does not have.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Throws out the made item of `machine`; false when it has to wait.
    bool Drop(int machine, GeneratorZone& zone);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    ItemService* _items = nullptr;
    GeneratorRules _generators;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _dropping = nullptr;
    engine::ecs::Pool<GeneratorZone>* _zones = nullptr;
    engine::ecs::Pool<GeneratorDrop>* _drops = nullptr;
    engine::ecs::Pool<GeneratorCooldownTimer>* _cooldowns = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _ignoreTimers = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _objects = nullptr;
};

}  // namespace Client
