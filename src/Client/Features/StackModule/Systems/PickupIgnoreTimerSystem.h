#pragma once
// Reads: PickupIgnoreTimer and the frame clock.
// Writes: lowers each Timer by the frame's duration and removes the timer once it is no longer
// above 0, so the item can be picked up again (or the pickup zone resumes).
// Runs: in the per-frame group, after the zone timers and before the drop cooldowns.

#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class PickupIgnoreTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(PickupIgnoreTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _timerPool = nullptr;
};

}  // namespace Client
