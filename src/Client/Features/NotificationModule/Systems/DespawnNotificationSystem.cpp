/*
 * Returns bubbles to their pool in two passes. The first starts from requesters and compares their
 * current requests with the kind of bubble they hold. The second starts from the bubbles and
 * catches those whose requester entity is gone, which the first pass cannot reach because a dead
 * entity is in no filter.
 */
#include "Client/Features/NotificationModule/Systems/DespawnNotificationSystem.h"

#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void DespawnNotificationSystem::Setup(engine::ecs::Systems& systems,
                                      Gannet::IGNContainer& /*container*/) {
    if (!_poolsService) {
        throw std::logic_error("DespawnNotificationSystem: no pool service is bound");
    }
    _world = systems.GetWorld();
    _requesters = &_world->Filter<RequestedNotification>().End();
    _bubbles = &_world->Filter<NotificationOwner>().End();
    _requested = &_world->GetPool<RequestedNotification>();
    _owners = &_world->GetPool<NotificationOwner>();
    _textRequests = &_world->GetPool<RequestTextNotification>();
    _counterRequests = &_world->GetPool<RequestCounterNotification>();
    _emojiRequests = &_world->GetPool<RequestEmojiNotification>();
    _textBubbles = &_world->GetPool<TextNotification>();
    _counterBubbles = &_world->GetPool<CounterNotification>();
    _emojiBubbles = &_world->GetPool<EmojiNotification>();
    _gameObjects = &_world->GetPool<Gannet::GameObjectRef>();
}

void DespawnNotificationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int requester : *_requesters) {
        int bubble = 0;
        if (_requested->Get(requester).spawnedNotificationPackedEntity.Unpack(_world, bubble) &&
            Unwanted(requester, bubble)) {
            DespawnNotification(bubble, requester);
        }
    }
    for (const int bubble : *_bubbles) {
        int requester = 0;
        // Only the requester's existence counts here; a bubble whose requester still lives is left
        // to the first pass.
        if (!_owners->Get(bubble).requestPackedEntity.Unpack(_world, requester)) {
            ReturnToPool(bubble);
        }
    }
}

bool DespawnNotificationSystem::Unwanted(int requester, int bubble) const {
    // A requester holding several kinds keeps the bubble of the first in the spawn order, so
    // that its bubble stays instead of being swapped every frame.
    if (_textRequests->Has(requester)) {
        // The first kind held decides alone: with both a text and a counter request, a text bubble
        // stays and a counter bubble is unwanted.
        return !_textBubbles->Has(bubble);
    }
    if (_counterRequests->Has(requester)) {
        return !_counterBubbles->Has(bubble);
    }
    if (_emojiRequests->Has(requester)) {
        return !_emojiBubbles->Has(bubble);
    }
    return true;
}

void DespawnNotificationSystem::DespawnNotification(int spawnedNotificationEntity,
                                                    int requestEntity) {
    // After a refusal the component must stay, as it is the link from requester to bubble. Without
    // it the first pass would no longer find the pair, and the second skips the bubble while its
    // requester lives.
    if (ReturnToPool(spawnedNotificationEntity)) {
        _requested->Del(requestEntity);
    }
}

bool DespawnNotificationSystem::ReturnToPool(int bubble) {
    // A bubble without a GameObjectRef counts as refused, and the pool is not called for it.
    return _gameObjects->Has(bubble) && _poolsService->Despawn(_gameObjects->Get(bubble).instance);
}

}  // namespace Client
