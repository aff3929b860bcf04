#pragma once
// Reads: counters with a progress display (IssueZoneTimer, IssueZone, TransformRef), their
// serving spots, queues, first visitors and stocks, as IssueZoneSystem reads them.
// Writes: shows the display, filled timer / delay, exactly while a service of the first visitor
// is under way that will hand it a product: the timer runs, the visitor stands at its place,
// the spot is attended, its hands are empty and, for a stocked counter, the stock has an item
// and is not paused; otherwise hides it.
// Runs: in the per-frame group, right after IssueZoneSystem.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/IssueZoneModule/Components/IssueZoneTimer.h"
#include "Client/Features/IssueZoneModule/IssueZoneRules.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class IssueZoneTimerSystem final : public Gannet::GNECSSystem {
    GN_TYPE(IssueZoneTimerSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) as IssueZoneSystem does.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Whether a service of `zone`, the IssueZone of `counter`, is under way that will hand its
    /// first visitor a product.
    bool ServiceShows(int counter, const IssueZone& zone, const CounterPlaces& places) const;

    IssueZoneRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _displays = nullptr;
    engine::ecs::Pool<IssueZone>* _zones = nullptr;
    engine::ecs::Pool<IssueZoneTimer>* _timers = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _pauses = nullptr;
};

}  // namespace Client
