/*
 * Picks a visitor's first place, with the bar among the choices, reserves it and hands it to the
 * graph through outLocation.
 */
#include "Client/Graphs/Buyer/GetPathNumberAfterStartActionTask.h"

#include <stdexcept>

namespace Client {

void GetPathNumberAfterStartActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "GetPathNumberAfterStartActionTask");
    _reservation = PlaceReservation(world());
}

void GetPathNumberAfterStartActionTask::OnExecute() {
    const Location chosen = ChoosePlace(_places, true);
    // Thrown before the reservation and the output, so outLocation keeps its former value.
    if (chosen == Location::None) {
        throw std::runtime_error("no place has room");
    }
    _reservation.Reserve(Owner(), chosen);
    outLocation.SetValue(chosen);
    EndAction(true);
}

}  // namespace Client
