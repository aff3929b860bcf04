#include "Gannet/Events/EventReceivedConditionTask.h"

#include <stdexcept>

namespace Gannet {

EventReceivedConditionTask::~EventReceivedConditionTask() {
    if (_eventsService && _listener) {
        _eventsService->RemoveListener(_listenedEvent, _listener);
    }
}

void EventReceivedConditionTask::Init(IGNContainer* container) {
    _eventsService = container->Resolve<IGNEventsService>();
    if (!_eventsService) {
        // Fails the task's first use with a logged line instead of a null call later.
        throw std::logic_error("no events service is bound");
    }
    _listenedEvent = Event.value();
    _listener =
        _eventsService->AddListener(_listenedEvent, [this](const GNEvent&) { YieldTrue(); });
}

}  // namespace Gannet
