#pragma once
// Reads: occupied drop zones (DropZone, CanInteract; none cooling down), the admitted carriers'
// stacks for the zone's tags and their items' tags.
// Writes: takes from the first carrier that has one the highest-placed item the zone accepts
// (the first column on a tie), hands it to the zone with a PickupAction (consumed on landing
// when the zone destroys what it receives), flips its pick and drop animator booleans, removes
// its entry from the carrier's column, marks the carrier for re-laying (StackUpdate) and starts
// the zone's cooldown: one item per zone and cooldown.
// Runs: in the per-frame group, after the pay zones and before the generators.

#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/StackModule/Components/PickupAnimation.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Tags/TagRef.h"

namespace Client {

class DropZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(DropZoneSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) when a carrier has no stack for the zone's
    /// tags.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Unloads one item of `carrier` into `zone`; false when the carrier has none to give.
    bool Unload(int zone, const DropZone& settings, int carrier);

    StackRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<DropZone>* _dropZones = nullptr;
    engine::ecs::Pool<DropCooldownTimer>* _cooldowns = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<Gannet::TagRef>* _tags = nullptr;
    engine::ecs::Pool<PickupAnimation>* _animations = nullptr;
    engine::ecs::Pool<StackUpdate>* _marks = nullptr;
};

}  // namespace Client
