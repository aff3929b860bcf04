#pragma once
// Reads: crafting generators (GeneratorCraftTimer) and the frame clock.
// Writes: adds the frame's duration to Timer; once it reaches MaxTimer, the item is made:
// GeneratorDrop in place of the timer.
// Runs: in the per-frame group, after the drop cool-down timers.

#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class GeneratorZoneCraftTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZoneCraftTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _crafting = nullptr;
    engine::ecs::Pool<GeneratorCraftTimer>* _timers = nullptr;
    engine::ecs::Pool<GeneratorDrop>* _drops = nullptr;
};

}  // namespace Client
