#include "Gannet/Events/BroadcastEventActionTask.h"

#include <stdexcept>

namespace Gannet {

void BroadcastEventActionTask::Init(IGNContainer* container) {
    _eventsService = container->Resolve<IGNEventsService>();
    if (!_eventsService) {
        // Fails the task's first use with a logged line instead of a null call later.
        throw std::logic_error("no events service is bound");
    }
}

void BroadcastEventActionTask::OnExecute() {
    _eventsService->Broadcast(Event.value());
    EndAction(true);
}

}  // namespace Gannet
