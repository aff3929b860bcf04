#include "Client/Graphs/Buyer/GetPathNumberAfterStartActionTask.h"

#include "Client/Graphs/Buyer/PathChoice.h"

#include <stdexcept>

namespace Client {

void GetPathNumberAfterStartActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "GetPathNumberAfterStartActionTask");
}

void GetPathNumberAfterStartActionTask::OnExecute() {
    const Location chosen = ChoosePlace(_places, true);
    if (chosen == Location::None) {
        throw std::runtime_error("no place has room");
    }
    outLocation.SetValue(chosen);
    EndAction(true);
}

}  // namespace Client
