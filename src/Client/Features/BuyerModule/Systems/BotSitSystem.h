#pragma once
// Reads: sitting bots (Sit, AnimatorRef, NavMeshAgentRef; Spawned, without Destroy) and the
// frame clock.
// Writes: the animator's bool "Sit_b" while the sit lasts; keeps the agent off until the
// stand-up is over too; counts timer, then standUpTimer down, then removes Sit.
// Runs: in the per-frame group, after BotMoveSystem.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Client/Features/BuyerModule/Components/Sit.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BotSitSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BotSitSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Sit>* _sits = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<NavMeshAgentRef>* _agents = nullptr;
};

}  // namespace Client
