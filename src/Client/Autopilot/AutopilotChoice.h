#pragma once
// What the autopilot decides, from what a player sees on the screen: the price on each open pay
// zone and in the pop-ups, the cash shown in the wallet, the items lying in the zones and on the
// sand, the visitors queuing at counters nobody serves, a dirty beach's hills, castles and sea
// items, what the character carries. The choice is a place to walk to and how close to come; the
// autopilot's hand (AutopilotHand) does the walking. Kept apart from the world so that each
// decision can be tried on a small scene of its own.

#include <glm/vec3.hpp>

#include <vector>

namespace Client {

/// The kinds of item the autopilot carries about.
enum class CarriedItem { Nothing, Trash, Lounger };

/// The flag of a kind in AutopilotSight::holding.
constexpr unsigned HeldFlag(CarriedItem item) {
    return 1u << static_cast<unsigned>(item);
}

/// A place the player sees, with a number shown there (a price, a pile's size, a queue's length).
struct SeenPlace {
    glm::vec3 position{0.0f};
    int count = 0;
    /// The item that lies there, or that can be left there.
    CarriedItem item = CarriedItem::Nothing;
};

/// What the player sees this frame. Lists are refilled in place each frame.
struct AutopilotSight {
    glm::vec3 player{0.0f};
    int cash = 0;
    /// The kinds the character's hands hold (HeldFlag each), how many items, and how many
    /// they take.
    unsigned holding = 0;
    int carried = 0;
    int capacity = 0;
    /// Open pay zones with what is still due.
    std::vector<SeenPlace> payZones;
    /// The zones that open a pop-up, with the cheapest offer in it the cash covers (0 for none).
    std::vector<SeenPlace> popUpZones;
    /// Zones with items to collect by standing in them, with how many.
    std::vector<SeenPlace> pickupZones;
    /// Zones that take items from the hands: one entry for each kind a zone takes.
    std::vector<SeenPlace> dropZones;
    /// Items lying free on the sand.
    std::vector<SeenPlace> looseItems;
    /// The serving spots of counters no cashier stands at, with the visitors queuing there.
    std::vector<SeenPlace> servingSpots;
    /// While the beach is dirty, its hills still to flatten.
    std::vector<SeenPlace> dirtyHills;
    /// Sand castles standing and sea items washed up, to break and throw back.
    std::vector<SeenPlace> castles;
    std::vector<SeenPlace> seaItems;
};

enum class AutopilotAim {
    None,
    Buy,
    OpenPopUp,
    Clean,
    Collect,
    Unload,
    Serve,
    BreakCastle,
    ThrowBack,
    PickUp,
};

/// The aim's name in the state report.
const char* AutopilotAimName(AutopilotAim aim);

struct AutopilotGoal {
    AutopilotAim aim = AutopilotAim::None;
    glm::vec3 position{0.0f};
    /// Close enough within this horizontal distance.
    float reach = 0.5f;
};

/// Places given up as out of reach, until a time.
struct GivenUp {
    glm::vec3 position{0.0f};
    double until = 0.0;
};

/// Watches the walk towards one goal, as a player notices being stuck: no headway (0.3 m
/// nearer) for a second, lift the thumb and press again, once (the press may have missed the
/// joystick); for four seconds, give the goal up.
class Headway {
public:
    enum class Verdict { Going, Repress, GiveUp };

    /// A new goal, `distance` away.
    void Restart(float distance, double now);
    /// How the walk goes, now `distance` away; after GiveUp it starts over.
    Verdict Watch(float distance, double now);

private:
    float best_ = 0.0f;
    double since_ = 0.0;
    bool repressed_ = false;
};

/// The goal for now, in this order: the cheapest thing the cash covers, at an open pay zone or
/// in a pop-up; a dirty beach's nearest hill (the beach takes no visitors until it is clean);
/// unloading full hands where one of their kinds is taken; the fullest pile to collect (the
/// nearest of equals); the longest queue at a counter nobody serves; the nearest castle, then
/// sea item; loose items, nearest first, while the hands have room; what the hands hold when
/// nothing else is left to pick up; otherwise none. A place given up is left out until its time.
AutopilotGoal ChooseGoal(const AutopilotSight& sight, const std::vector<GivenUp>& givenUp,
                         double now);

}  // namespace Client
