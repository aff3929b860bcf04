/*
 * Puts a visitor into the queues of one kind of place and takes it out again when its wait is
 * over. The kind given at construction selects the places, their queue entities and the binding
 * component, so both tasks share Places, QueueOf and the pools fetched in Setup. The go-to task
 * ends in its single execution, while the wait task is polled until the visitor's Wait component
 * has gone.
 */
#include "Client/Graphs/Buyer/QueueActionTasks.h"

#include "Engine/Core/Random.h"

#include <stdexcept>

namespace Client {

namespace {

// Reuses a component the visitor already has, such as a target added by PlaceReservation, rather
// than adding a second one.
template <class T>
T& QueueTaskComponent(engine::ecs::Pool<T>& pool, int entity) {
    return pool.Has(entity) ? pool.Get(entity) : pool.Add(entity);
}

}  // namespace

void QueueActionTask::Setup(Gannet::IGNContainer& container) {
    _settings = container.Resolve<GameSettingsService>();
    if (!_settings) {
        throw std::logic_error("no settings service is bound");
    }
    _places = BuyerPlaces(world(), typeName());
    _barTargets = &world().GetPool<BarTarget>();
    _loungerTargets = &world().GetPool<LoungerTarget>();
    _beachTargets = &world().GetPool<BeachTarget>();
    _wishes = &world().GetPool<IssueProductsCount>();
    _waits = &world().GetPool<Wait>();
}

engine::ecs::Filter& QueueActionTask::Places() const {
    switch (_kind) {
        case PlaceKind::Bar:
            return _places.BarCounters();
        case PlaceKind::Loungers:
            return _places.LoungerCounters();
        case PlaceKind::Beach:
            break;
    }
    return _places.Beaches();
}

int QueueActionTask::QueueOf(int place) const {
    return _kind == PlaceKind::Beach ? _places.BeachQueue(place) : _places.CounterQueue(place);
}

void GoToQueueActionTask::OnExecute() {
    const int visitor = Owner();
    for (const int place : Places()) {
        // A beach without a queue is neither joined nor bound to.
        if (_kind == PlaceKind::Beach && !_places.HasQueue(place)) {
            continue;
        }
        _places.Join(QueueOf(place), visitor);
        // Each pass overwrites the same component, so after joining two places the handle names
        // the second.
        Bind(visitor, place);
    }
    EndAction(true);
}

void GoToQueueActionTask::Bind(int visitor, int place) {
    const engine::ecs::PackedEntity handle = world().PackEntity(place);
    switch (_kind) {
        case PlaceKind::Bar:
            QueueTaskComponent(*_barTargets, visitor).issueZonePackedEntity = handle;
            // The upper bound is exclusive: Range(1, 4) draws 1, 2 or 3.
            QueueTaskComponent(*_wishes, visitor).count =
                _settings->Random().Range(1, kMaxProducts + 1);
            return;
        case PlaceKind::Loungers:
            QueueTaskComponent(*_loungerTargets, visitor).issueZonePackedEntity = handle;
            return;
        case PlaceKind::Beach:
            QueueTaskComponent(*_beachTargets, visitor).beachPackedEntity = handle;
            return;
    }
}

void WaitQueueActionTask::OnUpdate() {
    const int visitor = Owner();
    // Returning without EndAction keeps the task running, so the test is repeated on the next
    // update.
    if (_waits->Has(visitor)) {
        return;
    }
    // The visitor joined every queue of the kind, so it must leave them all, or the others would
    // go on counting it in their length.
    for (const int place : Places()) {
        if (_kind != PlaceKind::Beach || _places.HasQueue(place)) {
            _places.Leave(QueueOf(place), visitor);
        }
    }
    if (_kind == PlaceKind::Bar && _barTargets->Has(visitor)) {
        _barTargets->Del(visitor);
    } else if (_kind == PlaceKind::Loungers && _loungerTargets->Has(visitor)) {
        _loungerTargets->Del(visitor);
    }
    EndAction(true);
}

}  // namespace Client
