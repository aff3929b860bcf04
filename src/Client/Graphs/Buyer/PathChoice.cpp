/*
 * Picks the kind of place a visitor heads for and marks the visitor with it. One Choice passes
 * through the bar counters, the lounger counters and the beaches in turn, carrying the best kind
 * so far and the number the next place must undercut. The result names a kind and not a single
 * counter or beach, and Reserve turns it into a component on the visitor.
 */
#include "Client/Graphs/Buyer/PathChoice.h"

#include <limits>

namespace Client {

namespace {

struct Choice {
    Location best = Location::None;
    int shortest = std::numeric_limits<int>::max();
};

void TryCounters(const BuyerPlaces& places, engine::ecs::Filter& counters, int targets,
                 Location kind, Choice& choice) {
    for (const int counter : counters) {
        if (!places.InPlay(counter)) {
            continue;
        }
        const GettingZone& line = places.Line(places.CounterQueue(counter));
        const int length = static_cast<int>(line.Queue.size());
        // The strict comparison keeps the earlier place on a tie: with queues of 2, 2 and 1 the
        // first is taken, the second ignored and the third wins.
        if (length < choice.shortest && BuyerPlaces::HasRoom(line, targets)) {
            choice.best = kind;
            choice.shortest = length;
        }
    }
}

}  // namespace

Location ChoosePlace(const BuyerPlaces& places, bool withBar) {
    Choice choice;
    if (withBar) {
        TryCounters(places, places.BarCounters(), places.BarTargets(), Location::Bar, choice);
    }
    TryCounters(places, places.LoungerCounters(), places.LoungerTargets(), Location::Lounger,
                choice);
    for (const int beach : places.Beaches()) {
        // HasQueue is tested before BeachQueue is asked for, so a beach without a queue is passed
        // over.
        if (!places.InPlay(beach) || !places.HasQueue(beach)) {
            continue;
        }
        const GettingZone& line = places.Line(places.BeachQueue(beach));
        if (static_cast<int>(line.Queue.size()) < choice.shortest &&
            BuyerPlaces::HasRoom(line, places.BeachTargets())) {
            choice.best = Location::Beach;
            // With an empty queue and 4 visitors entered, the mark becomes 4, so a later beach
            // with 3 queued and room still replaces this one.
            choice.shortest = static_cast<int>(places.EnteredCount(beach));
        }
    }
    return choice.best;
}

PlaceReservation::PlaceReservation(engine::ecs::World& world)
    : bar_(&world.GetPool<BarTarget>()),
      loungers_(&world.GetPool<LoungerTarget>()),
      beach_(&world.GetPool<BeachTarget>()) {}

void PlaceReservation::Reserve(int visitor, Location location) const {
    // The Has tests make a repeated reservation harmless, and Location::None matches no branch and
    // adds nothing.
    if (location == Location::Bar && !bar_->Has(visitor)) {
        bar_->Add(visitor);
    } else if (location == Location::Lounger && !loungers_->Has(visitor)) {
        loungers_->Add(visitor);
    } else if (location == Location::Beach && !beach_->Has(visitor)) {
        beach_->Add(visitor);
    }
}

}  // namespace Client
