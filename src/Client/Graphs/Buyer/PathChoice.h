#pragma once
// The visitors' choice of a place: of the places in play with room, the one with the shortest
// queue, ties going to the earlier kind in the order bar, lounger, beach. A beach competes with
// its queue's length but, once chosen, sets the mark to beat at the visitors on its sand.

#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Graphs/Buyer/Location.h"

namespace Client {

/// Location::None when no place qualifies. `withBar` false leaves the bar counters out (the
/// choice after the bar). Throws std::logic_error (a broken scene link) for a place whose queue
/// has no entity.
Location ChoosePlace(const BuyerPlaces& places, bool withBar);

/// Binds a visitor to the kind of place it chose (BarTarget, LoungerTarget or BeachTarget) at
/// once, so that the visitors deciding in the same step count it against the room; the
/// go-to-queue task then names the place.
class PlaceReservation {
public:
    PlaceReservation() = default;
    explicit PlaceReservation(engine::ecs::World& world);
    void Reserve(int visitor, Location location) const;

private:
    engine::ecs::Pool<BarTarget>* bar_ = nullptr;
    engine::ecs::Pool<LoungerTarget>* loungers_ = nullptr;
    engine::ecs::Pool<BeachTarget>* beach_ = nullptr;
};

}  // namespace Client
