#pragma once
// What the place notification systems share: whether a visitor stands first in its queue, and
// the setting and clearing of its requests. Built in a system's Setup; it allocates nothing
// when a request is set again to what it already holds.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

class PlaceNotifications {
public:
    explicit PlaceNotifications(engine::ecs::World& world);

    /// The visitor stands (no MoveTarget) at the head of the queue of `gettingObject`: an object
    /// with a live entity whose GettingZone lists this very visitor first.
    bool FirstInLine(int visitor, const engine::GameObject* gettingObject) const;

    /// Ensures a text request showing `text`.
    void RequestText(int visitor, std::string_view text);
    /// Ensures a counter request showing `icon` and `counter`.
    void RequestCounter(int visitor, const std::string& icon, int counter);

    void RemoveText(int visitor) { _texts->Del(visitor); }
    void RemoveCounter(int visitor) { _counters->Del(visitor); }
    void RemoveEmoji(int visitor) { _emojis->Del(visitor); }

private:
    engine::ecs::World* _world;
    engine::ecs::Pool<MoveTarget>* _moves;
    engine::ecs::Pool<GettingZone>* _queues;
    engine::ecs::Pool<RequestTextNotification>* _texts;
    engine::ecs::Pool<RequestCounterNotification>* _counters;
    engine::ecs::Pool<RequestEmojiNotification>* _emojis;
};

}  // namespace Client
