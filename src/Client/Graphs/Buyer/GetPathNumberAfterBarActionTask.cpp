#include "Client/Graphs/Buyer/GetPathNumberAfterBarActionTask.h"

namespace Client {

void GetPathNumberAfterBarActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "GetPathNumberAfterBarActionTask");
    _reservation = PlaceReservation(world());
}

void GetPathNumberAfterBarActionTask::OnExecute() {
    Location chosen = ChoosePlace(_places, false);
    if (chosen == Location::None) {
        chosen = Location::Beach;
    }
    _reservation.Reserve(Owner(), chosen);
    outLocation.SetValue(chosen);
    EndAction(true);
}

}  // namespace Client
