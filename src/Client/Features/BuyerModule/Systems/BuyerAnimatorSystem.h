#pragma once
// Reads: each visitor's Velocity (as VelocityCalculateSystem measured it this frame) and
// AnimatorSettings, and the frame clock.
// Writes: AnimatorSettings.speed, eased toward the walking speed as a share of
// maxMovementSpeed, and the animator's float "Speed".
// Runs: in the per-frame group, after the velocity system.

#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Movement.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BuyerAnimatorSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BuyerAnimatorSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error for a visitor without Velocity or AnimatorSettings.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Velocity>* _velocities = nullptr;
    engine::ecs::Pool<AnimatorSettings>* _settings = nullptr;
};

}  // namespace Client
