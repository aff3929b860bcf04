/*
 * Keeps a counter request on the visitor at the head of the bar's line and takes it off the other
 * bar-bound visitors. On each tick FirstAtTheBar goes from the visitor's target to the issue zone
 * and on to that zone's queue object, and its answer decides between refreshing the request and
 * clearing it.
 */
#include "Client/Features/NotificationModule/Systems/BarNotificationsSystem.h"

#include "Engine/Ecs/World.h"
#include "Gannet/Generated/GNTags.h"

#include <stdexcept>

namespace Client {

void BarNotificationsSystem::Setup(engine::ecs::Systems& systems,
                                   Gannet::IGNContainer& /*container*/) {
    if (!_products) {
        throw std::logic_error("BarNotificationsSystem: no products service is bound");
    }
    _world = systems.GetWorld();
    _visitors = &_world->Filter<Buyer>().Inc<BarTarget>().End();
    _targets = &_world->GetPool<BarTarget>();
    _counters = &_world->GetPool<IssueZone>();
    _wishes = &_world->GetPool<IssueProductsCount>();
    // Built here because it needs the world; Tick and ClearNotifications dereference it, so Setup
    // has to run before either.
    _notifications.emplace(*_world);
}

void BarNotificationsSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int visitor : *_visitors) {
        if (!FirstAtTheBar(visitor)) {
            ClearNotifications(visitor);
            continue;
        }
        const int portions = _wishes->Has(visitor) ? _wishes->Get(visitor).count : 1;
        _notifications->RequestCounter(
            visitor, _products->GetIcon(Gannet::Generated::GNTags::Items__Bar_Food()), portions);
    }
}

bool BarNotificationsSystem::FirstAtTheBar(int visitor) const {
    int counter = 0;
    // Each check guards the next. A target that no longer unpacks, or an entity without IssueZone,
    // gives false, and the visitor's counter request is cleared.
    return _targets->Get(visitor).issueZonePackedEntity.Unpack(_world, counter) &&
           _counters->Has(counter) &&
           _notifications->FirstInLine(visitor, _counters->Get(counter).gettingObject);
}

void BarNotificationsSystem::ClearNotifications(int entity) {
    _notifications->RemoveCounter(entity);
}

}  // namespace Client
