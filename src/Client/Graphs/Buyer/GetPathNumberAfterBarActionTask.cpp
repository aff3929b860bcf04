/*
 * Picks and reserves a visitor's next place after the bar, failing the task when ChoosePlace finds
 * none.
 */
#include "Client/Graphs/Buyer/GetPathNumberAfterBarActionTask.h"

namespace Client {

void GetPathNumberAfterBarActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "GetPathNumberAfterBarActionTask");
    _reservation = PlaceReservation(world());
}

void GetPathNumberAfterBarActionTask::OnExecute() {
    const Location chosen = ChoosePlace(_places, false);
    // Written before the test, so a failed task leaves None here, not an earlier choice.
    outLocation.SetValue(chosen);
    if (chosen == Location::None) {
        EndAction(false);
        return;
    }
    _reservation.Reserve(Owner(), chosen);
    EndAction(true);
}

}  // namespace Client
