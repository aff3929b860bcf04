#pragma once
// Reads: bots sent somewhere (MoveTarget, NavMeshAgentRef, GraphicTransformRef; Spawned, without
// Destroy) and where they stand.
// Writes: steers each enabled agent to its target, again whenever the target has moved; once the
// bot stands within the agent's stopping distance (heights ignored), or its walk has ended at the
// reachable point nearest a target off the mesh, turns it to the target's rotation, if one is
// asked for, and removes MoveTarget: that is how the tasks and systems that sent it learn it has
// arrived. Runs: in the per-frame group, after the beach walk and the workers' systems.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BotMoveSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BotMoveSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a bot without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<MoveTarget>* _targets = nullptr;
    engine::ecs::Pool<NavMeshAgentRef>* _agents = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
