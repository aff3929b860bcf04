#pragma once
// Reads: counters (IssueZone), their serving spots (GivingZone, CanInteract), queues
// (GettingZone), the first visitor (MoveTarget, IssueProductsCount, its stacks), the product
// stock and the frame clock.
// Writes: while the first in line stands at its place and somebody attends the spot, runs the
// counter's timer; each delay it serves once: hands the visitor the stock's top item if its
// hands are empty (PickupAction, the item's pick animation), counts down its wish and, once the
// wish is complete, orders the price in cash onto the cash stack (an ObjectsSpawner, one bundle
// every 0.1 s) and lets the visitor go: out of the queue, Wait removed, UpdateQueue added.
// Runs: in the per-frame group, after the start-up and unlocking systems.

#include "Client/Balance/BalanceService.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/IssueZoneModule/Components/IssueProductsCount.h"
#include "Client/Features/IssueZoneModule/IssueZoneRules.h"
#include "Client/Features/ObjectSpawnerModule/PaymentOrder.h"
#include "Client/Features/StackModule/Components/PickupAnimation.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/ProductsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class IssueZoneSystem final : public Gannet::GNECSSystem {
    GN_TYPE(IssueZoneSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<IssueZoneSystem>& injection) {
        injection.Field(&IssueZoneSystem::_products)
            .Field(&IssueZoneSystem::_items)
            .Field(&IssueZoneSystem::_balance);
    }

protected:
    /// Throws std::logic_error when the products or item service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a named object without an entity, a
    /// dead first visitor, or a visitor without the stacks asked about; std::invalid_argument
    /// for an unknown product.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// One service of the first visitor of `places`, at `counter`, whose IssueZone is `zone`.
    void Serve(int counter, const IssueZone& zone, const CounterPlaces& places, int visitor);
    /// Hands the stock's next item to `visitor`; false when the stock is paused or empty.
    bool HandOver(int counter, const IssueZone& zone, int visitor);
    /// Orders the product's price in cash from the visitor onto the counter's cash stack.
    void OrderPayment(int counter, const IssueZone& zone, int visitor);

    ProductsService* _products = nullptr;
    ItemService* _items = nullptr;
    /// Counts each visitor served; none bound, none counted.
    BalanceService* _balance = nullptr;
    IssueZoneRules _rules;
    StackRules _stackRules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Pool<IssueZone>* _zones = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
    engine::ecs::Pool<IssueProductsCount>* _wishes = nullptr;
    engine::ecs::Pool<UpdateQueue>* _queueMarks = nullptr;
    engine::ecs::Pool<PickupIgnoreTimer>* _pauses = nullptr;
    engine::ecs::Pool<PickupAnimation>* _animations = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
