#pragma once
// The visitor's first decision: the bar, a lounger or the beach, whichever place in play has room
// and the shortest queue (PathChoice), reserved at once. With no such place it fails, writing
// nothing (the graph checks for room first, HasPlaceWithRoomConditionTask).

#include "Client/Graphs/Buyer/Location.h"
#include "Client/Graphs/Buyer/PathChoice.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"

namespace Client {

class GetPathNumberAfterStartActionTask : public EntityActionTask {
    GN_TYPE(GetPathNumberAfterStartActionTask, EntityActionTask)
public:
    engine::graphs::Parameter<Location> outLocation{Location::None};

    static void DescribeParameters(
        engine::graphs::TaskParameters<GetPathNumberAfterStartActionTask>& parameters) {
        parameters.Param("outLocation", &GetPathNumberAfterStartActionTask::outLocation);
    }

protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;

private:
    BuyerPlaces _places;
    PlaceReservation _reservation;
};

}  // namespace Client
