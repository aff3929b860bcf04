#pragma once
// The work the three update systems share: each frame, every requester of one kind whose live
// bubble is of that kind gets its request written into the bubble again; a bubble of another
// kind is left for DespawnNotificationSystem to replace.

#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/NotificationContent.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

namespace Client {

template <class Request, class Bubble>
class UpdateNotificationContent {
public:
    void Setup(engine::ecs::World& world) {
        _world = &world;
        _requesters = &world.Filter<Request>().template Inc<RequestedNotification>().End();
        _requests = &world.GetPool<Request>();
        _requested = &world.GetPool<RequestedNotification>();
        _bubbles = &world.GetPool<Bubble>();
    }

    void Tick() {
        for (const int requester : *_requesters) {
            int bubble = 0;
            if (_requested->Get(requester).spawnedNotificationPackedEntity.Unpack(_world, bubble) &&
                _bubbles->Has(bubble)) {
                ShowRequest(_bubbles->Get(bubble), _requests->Get(requester));
            }
        }
    }

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _requesters = nullptr;
    engine::ecs::Pool<Request>* _requests = nullptr;
    engine::ecs::Pool<RequestedNotification>* _requested = nullptr;
    engine::ecs::Pool<Bubble>* _bubbles = nullptr;
};

}  // namespace Client
