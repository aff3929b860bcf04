#pragma once
// The visitors' choice of a place: of the places in play with room, the one with the shortest
// queue, ties going to the earlier kind in the order bar, lounger, beach. A beach competes with
// its queue's length but, once chosen, sets the mark to beat at the visitors on its sand.

#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Graphs/Buyer/Location.h"

namespace Client {

/// Location::None when no place qualifies. `withBar` false leaves the bar counters out (the
/// choice after the bar). Throws std::logic_error (a broken scene link) for a place whose queue
/// has no entity.
Location ChoosePlace(const BuyerPlaces& places, bool withBar);

}  // namespace Client
