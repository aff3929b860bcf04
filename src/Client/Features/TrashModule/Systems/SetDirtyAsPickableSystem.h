#pragma once
// Reads: lounger points a visitor has left dirty (LoungerPoint, Hold, Dirty) and the lounger
// each links to, with its pickup animation.
// Writes: makes the lounger pickable again (NotPickable off, its pick animation on) and frees
// the point (Link, Dirty and Hold off).
// Runs: in the late group, after the hills are scaled.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/LoungersModule/Components/LoungerPoint.h"
#include "Client/Features/StackModule/Components/PickupAnimation.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class SetDirtyAsPickableSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SetDirtyAsPickableSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a point whose lounger is gone.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _dirtyPoints = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
    engine::ecs::Pool<Hold>* _holds = nullptr;
    engine::ecs::Pool<NotPickable>* _notPickable = nullptr;
    engine::ecs::Pool<PickupAnimation>* _animations = nullptr;
};

}  // namespace Client
