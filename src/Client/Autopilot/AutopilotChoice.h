#pragma once
// What the autopilot decides, from what a player sees on the screen: the price on each open pay
// zone, the cash shown in the wallet, the items lying in the zones and on the sand, what the
// character carries. The choice is a place to walk to and how close to come; the autopilot's
// hand (AutopilotHand) does the walking. Kept apart from the world so that each decision can be
// tried on a small scene of its own.

#include <glm/vec3.hpp>

#include <vector>

namespace Client {

/// A place the player sees, with a number shown there (a price, a pile's size).
struct SeenPlace {
    glm::vec3 position{0.0f};
    int count = 0;
    /// Trash can be left there (a bin, a recycler's input).
    bool takesTrash = false;
};

/// What the player sees this frame. Lists are refilled in place each frame.
struct AutopilotSight {
    glm::vec3 player{0.0f};
    int cash = 0;
    /// Trash in the character's hands, and how much they hold.
    int carried = 0;
    int capacity = 0;
    /// Open pay zones with what is still due.
    std::vector<SeenPlace> payZones;
    /// Zones with items to collect by standing in them, with how many.
    std::vector<SeenPlace> pickupZones;
    /// Zones that take items from the hands.
    std::vector<SeenPlace> dropZones;
    /// Trash lying free on the sand.
    std::vector<SeenPlace> looseTrash;
};

enum class AutopilotAim { None, Buy, Collect, Unload, PickUpTrash };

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

/// The distance between two points seen from above (heights do not count).
float FlatDistance(const glm::vec3& a, const glm::vec3& b);

/// The goal for now, in this order: the cheapest open pay zone the cash covers; unloading full
/// hands; the fullest pile to collect (the nearest of equals); loose trash, nearest first; the
/// hands' trash when nothing else is left to pick up; otherwise none. A place given up is left
/// out until its time.
AutopilotGoal ChooseGoal(const AutopilotSight& sight, const std::vector<GivenUp>& givenUp,
                         double now);

}  // namespace Client
