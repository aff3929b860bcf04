#pragma once
// Reads: each worker's Velocity (as the frame pipeline last measured it), AnimatorSettings and the
// frame time.
// Writes: AnimatorSettings.speed, eased toward the walking speed as a share of maxMovementSpeed,
// and the animator's float "Speed".
// Runs: in the per-frame group, right after the visitors' animation.

#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Movement.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class WorkerAnimatorSystem final : public Gannet::GNECSSystem {
    GN_TYPE(WorkerAnimatorSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error for a worker without Velocity or AnimatorSettings. Their values were
    /// checked once, by their authoring.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Velocity>* _velocities = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<AnimatorSettings>* _settings = nullptr;
};

}  // namespace Client
