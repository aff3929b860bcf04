#pragma once
// Reads: DropCooldownTimer and the frame clock.
// Writes: lowers each Timer by the frame's duration and removes the timer once it is no longer
// above 0, so the drop zone takes the next item.
// Runs: in the per-frame group, after the pickup-ignore timers and before the generator timers.

#include "Client/Features/DropModule/Components/DropZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class DropCooldownTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(DropCooldownTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _timers = nullptr;
    engine::ecs::Pool<DropCooldownTimer>* _timerPool = nullptr;
};

}  // namespace Client
