#pragma once
// Reads: requesters with a bubble, their requests and the bubble's kind; live bubbles and their
// owners.
// Writes: returns a bubble to its pool when its requester withdrew every request or now asks
// for another kind (then the spawn step shows the new kind next frame; of several kinds the
// first in the spawn order counts), and removes the requester's RequestedNotification once the
// pool took it back; a refused return is tried again next frame. A bubble whose requester died
// goes back to its pool too.
// Runs: last of the notification systems in the per-frame group.

#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/Components/Notifications.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class DespawnNotificationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(DespawnNotificationSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<DespawnNotificationSystem>& injection) {
        injection.Field(&DespawnNotificationSystem::_poolsService);
    }

    /// Returns the bubble's object to its pool and, only if the pool took it, removes
    /// RequestedNotification from the requester.
    void DespawnNotification(int spawnedNotificationEntity, int requestEntity);

protected:
    /// Throws std::logic_error when no pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The requester asks for nothing, or its first kind (text, counter, emoji) is not the
    /// bubble's.
    bool Unwanted(int requester, int bubble) const;
    bool ReturnToPool(int bubble);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _requesters = nullptr;
    engine::ecs::Filter* _bubbles = nullptr;
    engine::ecs::Pool<RequestedNotification>* _requested = nullptr;
    engine::ecs::Pool<NotificationOwner>* _owners = nullptr;
    engine::ecs::Pool<RequestTextNotification>* _textRequests = nullptr;
    engine::ecs::Pool<RequestCounterNotification>* _counterRequests = nullptr;
    engine::ecs::Pool<RequestEmojiNotification>* _emojiRequests = nullptr;
    engine::ecs::Pool<TextNotification>* _textBubbles = nullptr;
    engine::ecs::Pool<CounterNotification>* _counterBubbles = nullptr;
    engine::ecs::Pool<EmojiNotification>* _emojiBubbles = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _gameObjects = nullptr;
};

}  // namespace Client
