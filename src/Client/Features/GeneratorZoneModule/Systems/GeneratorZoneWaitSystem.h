#pragma once
// Reads: idle generators (GeneratorZone without a phase, nor a PickupIgnoreTimer), their output
// Stack's room and the ready items of their input stacks.
// Writes: once the output has room and every input stack holds its pickupCount of ready items,
// calls one ready item from each input stack into the machine's own Stack (a PickupAction, a
// 0.2 s PickupIgnoreTimer, its entry taken out of the input column), lists it in
// PickupPackedEntities and marks the machine GeneratorPickup.
// Runs: in the per-frame group, after the drop zones.

#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/GeneratorZoneModule/GeneratorRules.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class GeneratorZoneWaitSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZoneWaitSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Whether the output has room and every input stack holds enough ready items.
    bool CanStart(const GeneratorZone& zone) const;
    /// Calls the topmost ready item of the fullest column that has one (the first on a tie) into
    /// `machine`; nothing when the stack holds no ready item.
    void CallIn(Stack& input, int machine, GeneratorZone& zone);

    GeneratorRules _generators;
    StackRules _stacks;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _idle = nullptr;
    engine::ecs::Pool<GeneratorZone>* _zones = nullptr;
    engine::ecs::Pool<Stack>* _stackPool = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _ignoreTimers = nullptr;
    engine::ecs::Pool<GeneratorPickup>* _pickups = nullptr;
};

}  // namespace Client
