#pragma once
// Reads: hills with a height change under way (Hill, ChangeHillHeight) and the frame clock.
// Writes: moves each hill's height (local z scale) linearly from beforeHeight to afterHeight
// over animationTime and removes ChangeHillHeight once it is reached.
// Runs: in the late group, after the trash drops.

#include "Client/Features/BeachModule/Components/Hill.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class HillScalingSystem final : public Gannet::GNECSSystem {
    GN_TYPE(HillScalingSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a hill without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _changing = nullptr;
    engine::ecs::Pool<ChangeHillHeight>* _changes = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
