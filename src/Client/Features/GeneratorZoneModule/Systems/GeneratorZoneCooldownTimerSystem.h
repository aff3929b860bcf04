#pragma once
// Reads: cooling generators (GeneratorCooldownTimer) and the frame clock.
// Writes: lowers each Timer by the frame's duration and removes the timer once it is no longer
// above 0: the machine is idle again.
// Runs: in the per-frame group, right after GeneratorZoneCraftTimerSystem.

#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class GeneratorZoneCooldownTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZoneCooldownTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<GeneratorCooldownTimer>* _timerPool = nullptr;
};

}  // namespace Client
