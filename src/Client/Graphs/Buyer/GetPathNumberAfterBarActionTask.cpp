#include "Client/Graphs/Buyer/GetPathNumberAfterBarActionTask.h"

#include "Client/Graphs/Buyer/PathChoice.h"

namespace Client {

void GetPathNumberAfterBarActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _places = BuyerPlaces(world(), "GetPathNumberAfterBarActionTask");
}

void GetPathNumberAfterBarActionTask::OnExecute() {
    const Location chosen = ChoosePlace(_places, false);
    outLocation.SetValue(chosen == Location::None ? Location::Beach : chosen);
    EndAction(true);
}

}  // namespace Client
