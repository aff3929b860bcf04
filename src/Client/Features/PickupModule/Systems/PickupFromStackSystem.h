#pragma once
// Reads: occupied pickup zones (PickupZone, CanInteract; not paused by a PickupIgnoreTimer),
// their Stack and the items resting there.
// Writes: hands the zone's topmost resting item (or, with pickupAll, every resting item) to the
// first live carrier admitted, with a PickupAction carrying the item's Pickup settings, and takes
// it out of the zone's columns; marks the zone's stack for re-laying (StackUpdate) and pauses the
// zone for its cooldown. The carrier's capacity is not asked: what its stack refuses lies free.
// Runs: in the per-frame group, right before StackPickupSystem.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/PickupModule/Components/PickupZone.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <utility>
#include <vector>

namespace Client {

class PickupFromStackSystem final : public Gannet::GNECSSystem {
    GN_TYPE(PickupFromStackSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a zone without a Stack or an item
    /// without Pickup.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void PickupOnce(Stack& stack, engine::ecs::PackedEntity carrier);
    void PickupAll(Stack& stack, engine::ecs::PackedEntity carrier);
    /// Re-targets a live resting item of the zone to `carrier`.
    void SetPickupComponents(int item, engine::ecs::PackedEntity carrier);
    /// The live item of `entry` if it rests in the stack, else -1.
    int RestingItem(const StackContent& entry) const;

    StackRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<PickupZone>* _pickupZones = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<Pickup>* _pickups = nullptr;
    engine::ecs::Pool<InStack>* _inStacks = nullptr;
    engine::ecs::Pool<StackMove>* _moves = nullptr;
    engine::ecs::Pool<StackUpdate>* _marks = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _pauses = nullptr;
    /// PickupAll's hand-overs as (column, index), kept between frames so it allocates once.
    std::vector<std::pair<int, int>> _handedOver;
};

}  // namespace Client
