#pragma once
// True for one evaluation after its event was broadcast; its own check is always false. It
// listens, from its first use, to the event its parameter named at that moment.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Graphs/GNConditionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"

#include <string>

namespace Gannet {

class EventReceivedConditionTask : public GNConditionTask<> {
    GN_TYPE(EventReceivedConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNEvent> Event{GNNone<GNEvent>()};

    ~EventReceivedConditionTask() override;

    static void DescribeParameters(
        engine::graphs::TaskParameters<EventReceivedConditionTask>& parameters) {
        parameters.Param("Event", &EventReceivedConditionTask::Event);
    }
    std::string info() const override {
        return "<color=green>Received </color><color=yellow>" + GNParameterText(Event) +
               "</color> Event";
    }

protected:
    void Init(IGNContainer* container) override;
    bool OnCheck() override { return false; }

private:
    IGNEventsService* _eventsService = nullptr;
    GNEvent _listenedEvent = GNNone<GNEvent>();
    GNListener<> _listener;
};

}  // namespace Gannet
