/*
 * Gives each visitor holding a LoungerTarget one of three outcomes per frame: no request, a text,
 * or an icon counter. StockOfQueueHead goes from the visitor to its counter and on to the stock's
 * entity, CanGiveProductFromStack looks into that stock, and Tick passes the outcome to
 * PlaceNotifications. Setup has to run before the first Tick, because it fills the pointers and
 * the optional that the other methods use unchecked.
 */
#include "Client/Features/NotificationModule/Systems/LoungeNotificationsSystem.h"

#include "Client/Features/NotificationModule/NotificationTexts.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNTags.h"

#include <stdexcept>

namespace Client {

void LoungeNotificationsSystem::Setup(engine::ecs::Systems& systems,
                                      Gannet::IGNContainer& /*container*/) {
    if (!_products) {
        throw std::logic_error("LoungeNotificationsSystem: no products service is bound");
    }
    _world = systems.GetWorld();
    _visitors = &_world->Filter<Buyer>().Inc<LoungerTarget>().End();
    _targets = &_world->GetPool<LoungerTarget>();
    _counters = &_world->GetPool<IssueZone>();
    _stacks = &_world->GetPool<Stack>();
    _resting = &_world->GetPool<InStack>();
    _notifications.emplace(*_world);
}

void LoungeNotificationsSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int visitor : *_visitors) {
        const std::optional<int> stock = StockOfQueueHead(visitor);
        if (!stock) {
            ClearNotifications(visitor);
        } else if (!CanGiveProductFromStack(*stock)) {
            // The other kind's request is removed before this one is made, so a change in stock
            // swaps text and counter instead of leaving both on the visitor.
            _notifications->RemoveCounter(visitor);
            _notifications->RequestText(visitor, NotificationTexts::kNoSunbeds);
        } else {
            _notifications->RemoveText(visitor);
            _notifications->RequestCounter(
                visitor, _products->GetIcon(Gannet::Generated::GNTags::Items__Lounger()), 1);
        }
    }
}

std::optional<int> LoungeNotificationsSystem::StockOfQueueHead(int visitor) const {
    int counter = 0;
    // The target is a packed entity and may have died since it was set, so it is unpacked first;
    // `counter` means nothing until that succeeds.
    if (!_targets->Get(visitor).issueZonePackedEntity.Unpack(_world, counter) ||
        !_counters->Has(counter)) {
        return std::nullopt;
    }
    const IssueZone& zone = _counters->Get(counter);
    int stock = 0;
    if (!zone.productStack ||
        !Gannet::GNEntityMappingService::GetEntity(*zone.productStack, _world, stock) ||
        !_notifications->FirstInLine(visitor, zone.gettingObject)) {
        return std::nullopt;
    }
    return stock;
}

bool LoungeNotificationsSystem::CanGiveProductFromStack(int productStack) const {
    // A stock entity without a Stack counts as empty, so the visitor gets the text, not a cleared
    // bubble.
    if (!_stacks->Has(productStack)) {
        return false;
    }
    const auto& columns = _stacks->Get(productStack).StacksContent;
    // Scans backwards from the last entry of the last column and stops at the first live item
    // marked InStack; dead entries and items without the mark are passed over.
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
        for (auto entry = column->rbegin(); entry != column->rend(); ++entry) {
            int item = 0;
            if (entry->StackObject.Unpack(_world, item) && _resting->Has(item)) {
                return true;
            }
        }
    }
    return false;
}

void LoungeNotificationsSystem::ClearNotifications(int entity) {
    _notifications->RemoveText(entity);
    _notifications->RemoveCounter(entity);
}

}  // namespace Client
