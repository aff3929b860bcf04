/*
 * Keeps a text request on the visitor at the head of a beach's line while that beach is dirty or
 * full. The head-of-line test and the request writing come from PlaceNotifications, which Setup
 * creates and Tick relies on.
 */
#include "Client/Features/NotificationModule/Systems/BeachNotificationsSystem.h"

#include "Client/Features/NotificationModule/NotificationTexts.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void BeachNotificationsSystem::Setup(engine::ecs::Systems& systems,
                                     Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("BeachNotificationsSystem: no game settings service is bound");
    }
    _world = systems.GetWorld();
    _visitors = &_world->Filter<Buyer>().Inc<BeachTarget>().End();
    _targets = &_world->GetPool<BeachTarget>();
    _beaches = &_world->GetPool<Beach>();
    _dirty = &_world->GetPool<Dirty>();
    _notifications.emplace(*_world);
}

void BeachNotificationsSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int visitor : *_visitors) {
        int beach = 0;
        // Evaluated left to right, so the beach's data is read only after its entity has been
        // unpacked and found to carry Beach.
        if (!_targets->Get(visitor).beachPackedEntity.Unpack(_world, beach) ||
            !_beaches->Has(beach) ||
            !_notifications->FirstInLine(visitor, _beaches->Get(beach).gettingObject)) {
            ClearNotifications(visitor);
            continue;
        }
        // The limit itself counts as crowded: with a maximum of 10, 10 entered visitors are
        // crowded and 9 are not.
        const bool crowded = static_cast<int>(_beaches->Get(beach).EnteredEntities.size()) >=
                             _settings->ZoneSettings().MaxCountInBeachZone();
        if (_dirty->Has(beach) || crowded) {
            // Text already outranks a face in DespawnNotificationSystem; dropping the face request
            // also keeps this one from returning once the text is cleared.
            _notifications->RemoveEmoji(visitor);
            _notifications->RequestText(visitor, _dirty->Has(beach)
                                                     ? NotificationTexts::kBeachFilthy
                                                     : NotificationTexts::kBeachCrowded);
        }
    }
}

void BeachNotificationsSystem::ClearNotifications(int entity) {
    _notifications->RemoveText(entity);
}

}  // namespace Client
