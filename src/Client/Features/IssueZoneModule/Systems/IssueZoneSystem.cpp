/*
 * Runs the service at each counter, from the waiting time to the payment. Tick resolves the
 * counter's places, checks the first visitor and advances the timer kept in IssueZone; when the
 * delay has passed it calls Serve. Serve tries HandOver first, then counts down the visitor's
 * wish, and only a completed wish leads to OrderPayment and to the visitor's removal from the
 * queue. The timer and the queue live in components that the timer display also reads, so changes
 * to either show there.
 */
#include "Client/Features/IssueZoneModule/Systems/IssueZoneSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void IssueZoneSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_products || !_items) {
        throw std::logic_error("IssueZoneSystem: no ProductsService or ItemService is bound");
    }
    _world = systems.GetWorld();
    _rules = IssueZoneRules(*_world, "IssueZoneSystem");
    _stackRules = StackRules(*_world, "IssueZoneSystem");
    _counters = &_world->Filter<IssueZone>().End();
    _zones = &_world->GetPool<IssueZone>();
    _canInteract = &_world->GetPool<CanInteract>();
    _moveTargets = &_world->GetPool<MoveTarget>();
    _waits = &_world->GetPool<Wait>();
    _wishes = &_world->GetPool<IssueProductsCount>();
    _queueMarks = &_world->GetPool<UpdateQueue>();
    _pauses = &_world->GetPool<PickupIgnoreTimer>();
    _animations = &_world->GetPool<PickupAnimation>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void IssueZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int counter : *_counters) {
        IssueZone& zone = _zones->Get(counter);
        const CounterPlaces places = _rules.Places(counter, zone);
        if (places.line->Queue.empty()) {
            continue;
        }
        int visitor = 0;
        if (!places.line->Queue.front().Unpack(_world, visitor)) {
            ThrowBrokenLink("IssueZoneSystem", ObjectLabel(*zone.gettingObject),
                            "holds a visitor that is gone");
        }
        // The timer keeps its value while the visitor walks up or the spot is left.
        if (_moveTargets->Has(visitor) || !_canInteract->Has(places.servingSpot)) {
            continue;
        }
        // Tested before the addition: the service comes in the frame after the delay is reached.
        if (zone.timer < places.giving->delay) {
            zone.timer += time().deltaTime();
            continue;
        }
        // Reset before serving, so a failed attempt starts a new delay too, and time past the
        // delay is dropped. With a delay of 1.0 and frames of 0.4 the timer reads 0.4, 0.8, 1.2;
        // the fourth frame serves and starts again from 0.
        zone.timer = 0.0f;
        Serve(counter, zone, places, visitor);
    }
}

void IssueZoneSystem::Serve(int counter, const IssueZone& zone, const CounterPlaces& places,
                            int visitor) {
    // Full hands skip the hand-over; a failed one waits a whole delay for the next attempt.
    if (zone.canTakeFromStack && _rules.CanGiveProduct(visitor) &&
        !HandOver(counter, zone, visitor)) {
        return;
    }
    // A visitor without IssueProductsCount is finished after one service. With a count of 2, the
    // first service leaves 1 and returns; the second reaches 0, removes the component and goes on
    // to the payment.
    if (_wishes->Has(visitor)) {
        if (--_wishes->Get(visitor).count > 0) {
            return;  // first in line still, for the next product
        }
        _wishes->Del(visitor);
    }
    OrderPayment(counter, zone, visitor);
    BalanceService::CountOn(_balance, BalanceService::Count::VisitorServed);
    // A reference to the counter's own queue, not a copy: erasing the front moves the next visitor
    // up and keeps the others in order.
    std::vector<engine::ecs::PackedEntity>& queue = places.line->Queue;
    queue.erase(queue.begin());
    _waits->Del(visitor);
    // The queue may already carry the mark from another change, so it is added only when absent.
    if (!_queueMarks->Has(places.queue)) {
        _queueMarks->Add(places.queue);
    }
}

bool IssueZoneSystem::HandOver(int counter, const IssueZone& zone, int visitor) {
    if (_pauses->Has(_rules.StockOwner(counter, zone))) {
        return false;
    }
    Stack& stock = _rules.Stock(counter, zone);
    const int column = _rules.StockColumn(stock);
    if (column < 0) {
        return false;
    }
    std::vector<StackContent>& entries = stock.StacksContent[column];
    int item = 0;
    // The result needs no check: StockColumn returns a column only if this same entry unpacks to a
    // live item.
    entries.back().StackObject.Unpack(_world, item);
    PickupAction request;
    request.PickupTargetPackedEntity = _world->PackEntity(visitor);
    _stackRules.Retarget(item, request);
    // The entry leaves the stock only after the request has been passed on; the item's id was
    // copied out above, so it stays usable for the animation.
    entries.pop_back();
    if (_animations->Has(item)) {
        const PickupAnimation& animation = _animations->Get(item);
        if (animation.objectAnimator) {
            animation.objectAnimator->SetBool(animation.pickAnimatorParameter, true);
            animation.objectAnimator->SetBool(animation.dropAnimatorParameter, false);
        }
    }
    return true;
}

void IssueZoneSystem::OrderPayment(int counter, const IssueZone& zone, int visitor) {
    // The qualifier is needed: inside the class the plain name would find this member function and
    // hide the free function that places the order.
    Client::OrderPayment(*_world, *_items, _products->GetCost(zone.prefabTag),
                         RequireTransform("IssueZoneSystem", *_transforms, visitor),
                         _rules.CashOwner(counter, zone));
}

}  // namespace Client
