/*
 * Tells whether a visitor heads a place's queue and keeps its notification requests current. The
 * world and its pools are held as plain pointers, so the world must outlive this object. The
 * request methods reuse the component if the visitor has it and add it otherwise, so they can be
 * called every frame.
 */
#include "Client/Features/NotificationModule/PlaceNotifications.h"

#include "Gannet/ECS/GNEntityMappingService.h"

namespace Client {

PlaceNotifications::PlaceNotifications(engine::ecs::World& world)
    : _world(&world),
      _moves(&world.GetPool<MoveTarget>()),
      _queues(&world.GetPool<GettingZone>()),
      _texts(&world.GetPool<RequestTextNotification>()),
      _counters(&world.GetPool<RequestCounterNotification>()),
      _emojis(&world.GetPool<RequestEmojiNotification>()) {}

bool PlaceNotifications::FirstInLine(int visitor, const engine::GameObject* gettingObject) const {
    int queue = 0;
    // Order matters: a null object is ruled out before it is dereferenced, and the queue is read
    // only once its entity is known to have one.
    if (_moves->Has(visitor) || !gettingObject ||
        !Gannet::GNEntityMappingService::GetEntity(*gettingObject, _world, queue) ||
        !_queues->Has(queue)) {
        return false;
    }
    const auto& line = _queues->Get(queue).Queue;
    return !line.empty() && line.front() == _world->PackEntity(visitor);
}

void PlaceNotifications::RequestText(int visitor, std::string_view text) {
    RequestTextNotification& request =
        _texts->Has(visitor) ? _texts->Get(visitor) : _texts->Add(visitor);
    if (request.notificationText != text) {
        request.notificationText.assign(text);
    }
}

void PlaceNotifications::RequestCounter(int visitor, const std::string& icon, int counter) {
    RequestCounterNotification& request =
        _counters->Has(visitor) ? _counters->Get(visitor) : _counters->Add(visitor);
    if (request.counterIcon.key != icon) {
        request.counterIcon.key = icon;
    }
    request.counter = counter;
}

}  // namespace Client
