#pragma once
// Reads: TransformRef (the current position) and the frame time.
// Writes: Velocity.value, the displacement since the previous frame over the frame time, and
// Velocity.previousPosition.
// Runs: every frame, after every mover (player, bots, seating) and before the animation systems
// that read the measure.

#include "Client/ECS/Components/Movement.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class VelocityCalculateSystem final : public Gannet::GNECSSystem {
    GN_TYPE(VelocityCalculateSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a TransformRef without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
