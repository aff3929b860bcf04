/*
 * Turns one frame's sight into a single goal, and judges whether the walk towards it gets
 * anywhere. ChooseGoal is a ladder of early returns: each step asks Best for one place out of one
 * list, and the first step that finds one wins, so moving a block changes the priorities. It keeps
 * nothing between calls. Headway does keep state, and needs Restart at each new goal before Watch.
 */
#include "Client/Autopilot/AutopilotChoice.h"

#include "Client/Utils/Extensions.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <limits>

namespace Client {

namespace {

// Places are matched by position, not identity, so anything within half a metre of a place given
// up is left out with it.
constexpr float kSamePlace = 0.5f;
constexpr float kHeadway = 0.3f;
// Has to stay below kPatience, or Watch would give up before it ever asked for a second press.
constexpr double kRepress = 1.0;
constexpr double kPatience = 4.0;

// An entry counts only while its time lies ahead; expired ones are ignored here, not removed.
bool Abandoned(const glm::vec3& place, const std::vector<GivenUp>& givenUp, double now) {
    return std::any_of(givenUp.begin(), givenUp.end(), [&](const GivenUp& gone) {
        return gone.until > now && Extensions::FlatDistance(gone.position, place) < kSamePlace;
    });
}

// The best place by `better`, among those `eligible` and not given up; null for none.
template <class Eligible, class Better>
const SeenPlace* Best(const std::vector<SeenPlace>& places, const std::vector<GivenUp>& givenUp,
                      double now, Eligible eligible, Better better) {
    // Points into the caller's list, so it holds only until that list is refilled. On a full tie
    // the earlier place stays.
    const SeenPlace* best = nullptr;
    for (const SeenPlace& place : places) {
        if (eligible(place) && !Abandoned(place.position, givenUp, now) &&
            (!best || better(place, *best))) {
            best = &place;
        }
    }
    return best;
}

}  // namespace

void Headway::Restart(float distance, double now) {
    best_ = distance;
    since_ = now;
    repressed_ = false;
}

Headway::Verdict Headway::Watch(float distance, double now) {
    // Measured from the distance at the last restart, so small steps add up: from 5.0, 4.8 is not
    // yet headway but 4.69 is. Walking off and coming back gains nothing.
    if (distance < best_ - kHeadway) {
        Restart(distance, now);
        return Verdict::Going;
    }
    if (now - since_ > kPatience) {
        Restart(distance, now);
        return Verdict::GiveUp;
    }
    // The clock keeps running after this verdict, so giving up still comes four seconds after the
    // last headway.
    if (now - since_ > kRepress && !repressed_) {
        repressed_ = true;
        return Verdict::Repress;
    }
    return Verdict::Going;
}

const char* AutopilotAimName(AutopilotAim aim) {
    // Indexed by the enum's value: a new aim needs its name at the same position, or the later
    // names shift and the last one reads past the end.
    static constexpr const char* kNames[] = {"none",      "buy",    "openPopUp", "clean",
                                             "collect",   "unload", "serve",     "breakCastle",
                                             "throwBack", "pickUp"};
    return kNames[static_cast<int>(aim)];
}

AutopilotGoal ChooseGoal(const AutopilotSight& sight, const std::vector<GivenUp>& givenUp,
                         double now) {
    const auto nearer = [&sight](const SeenPlace& a, const SeenPlace& b) {
        return Extensions::FlatDistance(a.position, sight.player) <
               Extensions::FlatDistance(b.position, sight.player);
    };
    const auto any = [](const SeenPlace&) { return true; };
    // A count of 0 means nothing to pay for here, such as a pop-up with no offer the cash covers.
    const auto affordable = [&](const SeenPlace& place) {
        return place.count > 0 && place.count <= sight.cash;
    };
    const auto cheaper = [&](const SeenPlace& a, const SeenPlace& b) {
        return a.count < b.count || (a.count == b.count && nearer(a, b));
    };
    const auto fuller = [&](const SeenPlace& a, const SeenPlace& b) {
        return a.count > b.count || (a.count == b.count && nearer(a, b));
    };
    const SeenPlace* zone = Best(sight.payZones, givenUp, now, affordable, cheaper);
    const SeenPlace* popUp = Best(sight.popUpZones, givenUp, now, affordable, cheaper);
    // At 50 against 80 the lower price wins; at equal prices the nearer place does, and the pay
    // zone if the distances match too.
    if (popUp && (!zone || cheaper(*popUp, *zone))) {
        return {AutopilotAim::OpenPopUp, popUp->position, 0.4f};
    }
    if (zone) {
        return {AutopilotAim::Buy, zone->position, 0.4f};
    }
    if (const SeenPlace* hill = Best(sight.dirtyHills, givenUp, now, any, nearer)) {
        return {AutopilotAim::Clean, hill->position, 0.5f};
    }
    // Trash has flag 2 and Lounger 4, so hands holding both give 6 and match zones for either.
    const auto takesHeld = [&](const SeenPlace& place) {
        return (sight.holding & HeldFlag(place.item)) != 0;
    };
    // Looked up once and used twice: here for full hands, and at the very end for hands only
    // partly full.
    const SeenPlace* drop =
        sight.carried > 0 ? Best(sight.dropZones, givenUp, now, takesHeld, nearer) : nullptr;
    if (drop && sight.carried >= sight.capacity) {
        return {AutopilotAim::Unload, drop->position, 0.6f};
    }
    const SeenPlace* pile = Best(
        sight.pickupZones, givenUp, now, [](const SeenPlace& place) { return place.count > 0; },
        fuller);
    if (pile) {
        return {AutopilotAim::Collect, pile->position, 0.6f};
    }
    if (const SeenPlace* spot = Best(
            sight.servingSpots, givenUp, now,
            [](const SeenPlace& place) { return place.count > 0; }, fuller)) {
        return {AutopilotAim::Serve, spot->position, 0.3f};
    }
    if (const SeenPlace* castle = Best(sight.castles, givenUp, now, any, nearer)) {
        return {AutopilotAim::BreakCastle, castle->position, 0.3f};
    }
    if (const SeenPlace* item = Best(sight.seaItems, givenUp, now, any, nearer)) {
        return {AutopilotAim::ThrowBack, item->position, 0.5f};
    }
    if (sight.carried < sight.capacity) {
        if (const SeenPlace* item = Best(sight.looseItems, givenUp, now, any, nearer)) {
            return {AutopilotAim::PickUp, item->position, 0.3f};
        }
    }
    if (drop) {
        return {AutopilotAim::Unload, drop->position, 0.6f};
    }
    return {};
}

}  // namespace Client
