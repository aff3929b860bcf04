#pragma once
// The visitor's decision after the bar: a lounger or the beach, as the first decision chooses;
// with neither having room the task fails and the visitor leaves, so that no line grows past its
// room. The choice is reserved at once.

#include "Client/Graphs/Buyer/Location.h"
#include "Client/Graphs/Buyer/PathChoice.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"

namespace Client {

class GetPathNumberAfterBarActionTask : public EntityActionTask {
    GN_TYPE(GetPathNumberAfterBarActionTask, EntityActionTask)
public:
    engine::graphs::Parameter<Location> outLocation{Location::None};

    static void DescribeParameters(
        engine::graphs::TaskParameters<GetPathNumberAfterBarActionTask>& parameters) {
        parameters.Param("outLocation", &GetPathNumberAfterBarActionTask::outLocation);
    }

protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;

private:
    BuyerPlaces _places;
    PlaceReservation _reservation;
};

}  // namespace Client
