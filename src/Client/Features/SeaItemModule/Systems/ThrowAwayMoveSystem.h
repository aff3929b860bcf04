#pragma once
// Reads: sea items in flight (ThrowAway, ThrowAwayAction, ThrowAwayMove, WasThrown), the frame
// clock.
// Writes: flies each straight from its start to its throw-back point at the curve's height
// and, on arrival, puts it there and hands it to DestroySystem (Destroy).
// Runs: in the per-frame group, right after ThrowAwayActionSystem.

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class ThrowAwayMoveSystem final : public Gannet::GNECSSystem {
    GN_TYPE(ThrowAwayMoveSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for an item without a transform or a
    /// throw-back point.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _flying = nullptr;
    engine::ecs::Pool<ThrowAwayMove>* _moves = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
