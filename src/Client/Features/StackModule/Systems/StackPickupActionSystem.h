#pragma once
// Reads: free pickable items (Pickup, TransformRef, Spawned; no PickupAction, PickupIgnoreTimer,
// InStack, WasPickup or NotPickable), their catch sphere (SphereColliderRef) and the carriers
// their zone admitted (CanInteract); the "PlayerParameters/PickupRadius" upgrade.
// Writes: sets each catch sphere's radius to the pickup radius; claims each admitted item for the
// first live carrier of its set with a PickupAction carrying the item's Pickup settings.
// Runs: first in the fixed-step group, on the admissions of the steps before.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class StackPickupActionSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackPickupActionSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<StackPickupActionSystem>& injection) {
        injection.Field(&StackPickupActionSystem::_parameters);
    }

protected:
    /// Throws std::logic_error when no PlayerParametersService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    PlayerParametersService* _parameters = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _items = nullptr;
    engine::ecs::Pool<Pickup>* _pickups = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<SphereColliderRef>* _spheres = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
};

}  // namespace Client
