#pragma once
// Reads: sea items with someone in their zone (ThrowAway, CanInteract; not yet thrown).
// Writes: marks each to be thrown back (ThrowAwayAction).
// Runs: in the per-frame group, right after the sea items spawn.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class ThrowAwaySystem final : public Gannet::GNECSSystem {
    GN_TYPE(ThrowAwaySystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _reached = nullptr;
    engine::ecs::Pool<ThrowAwayAction>* _actions = nullptr;
};

}  // namespace Client
