#pragma once
// Reads: pay zones not cooling down (PayZone, PayZoneGraphic; without DropCooldownTimer), who
// is admitted (CanInteract) and where they stand, the wallet (ItemService) and the purchases
// (BuildingsService, WorkersService).
// Writes: shows a zone's marking only while every purchase it depends on is complete. In an
// unlocked zone with someone admitted and its purchase not complete, makes one payment: takes
// 5, 5, 5, 25, 25, 25, 125 ... (by the zone's step, limited by the cash held and by what is
// still due) from the wallet and pays it into the purchase, throws a pooled cash bundle from the
// payer into the zone on a jump tween (it goes back to its pool when it lands), and cools the
// zone down for half of dropCooldown. A zone nobody stands in starts again at 5.
// Runs: in the per-frame group, right after PayZoneGraphicSystem and before the drop cool-down
// timer, which counts its cool-down in the same frame.

#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Client/Services/ItemService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class PayZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(PayZoneSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<PayZoneSystem>& injection) {
        injection.Field(&PayZoneSystem::_itemService)
            .Field(&PayZoneSystem::_poolsService)
            .Field(&PayZoneSystem::_buildingsService)
            .Field(&PayZoneSystem::_workersService);
    }

    /// The payment after `step` payments: 5 to the power step / 3 + 1 (whole division), at
    /// least 1 and at most the largest count.
    static int StepAmount(int step);

protected:
    /// Throws std::logic_error when a service it needs is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::invalid_argument for a zone whose tag is neither a building nor a worker
    /// (InitPayZoneSystem switches such zones off first).
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// One payment into the zone's purchase from the first admitted entity that can pay; false
    /// when none can.
    bool PayOnce(int zone);
    /// A cash bundle of `item` from `payer` into the zone; false when the pools give none.
    bool ThrowBundle(int zone, const Gannet::GNTag& item, int payer);

    ItemService* _itemService = nullptr;
    Gannet::IGNPoolsService* _poolsService = nullptr;
    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    ZonePurchases _purchases;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _zones = nullptr;
    engine::ecs::Pool<PayZone>* _payZones = nullptr;
    engine::ecs::Pool<PayZoneGraphic>* _graphics = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<DropCooldownTimer>* _cooldowns = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
