/*
 * A graph action that obtains the events service in Init and reads Event anew at each OnExecute,
 * so a changed parameter takes effect on the next run.
 */
#pragma once
// Broadcasts its event with no argument and ends with success at once.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"

#include <string>

namespace Gannet {

class BroadcastEventActionTask : public GNActionTask<> {
    GN_TYPE(BroadcastEventActionTask, GNActionTask<>)
public:
    // Starts as the none event, which GNEventsService ignores; the action still ends with success.
    engine::graphs::Parameter<GNEvent> Event{GNNone<GNEvent>()};

    static void DescribeParameters(
        engine::graphs::TaskParameters<BroadcastEventActionTask>& parameters) {
        parameters.Param("Event", &BroadcastEventActionTask::Event);
    }
    std::string info() const override {
        return "<color=green>Broadcast</color> <color=yellow>" + GNParameterText(Event) +
               "</color> Event";
    }

protected:
    void Init(IGNContainer* container) override;
    void OnExecute() override;

private:
    // Set by Init, which throws if it gets null, so OnExecute uses it unchecked.
    IGNEventsService* _eventsService = nullptr;
};

}  // namespace Gannet
