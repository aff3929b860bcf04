#pragma once
// Reads: Delay and the frame clock.
// Writes: lowers Delay.time by the frame's duration and removes Delay once it is no longer above 0.
// Runs: first in the late group, so the late systems after it see this frame's count.

#include "Client/ECS/Components/Delay.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class DelaySystem final : public Gannet::GNECSSystem {
    GN_TYPE(DelaySystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Delay>* _delays = nullptr;
};

}  // namespace Client
