#pragma once
// The next goal guidance points the player to, chosen from what the level shows: the open pay
// zones with what each still costs, the wallet, the dirty beaches and the counters whose cash
// stack is full. Kept apart from the world so that each choice can be tried on a small fixture.

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace Client {

/// A place a goal can lead to: where it is, its object (for the report) and, for a purchase,
/// what is still due.
struct GuidancePlace {
    glm::vec3 position{0.0f};
    const engine::GameObject* object = nullptr;
    int due = 0;
};

/// What the level shows this frame. Lists are refilled in place each frame.
struct GuidanceSight {
    int cash = 0;
    std::vector<GuidancePlace> purchases;
    std::vector<GuidancePlace> dirtyBeaches;
    std::vector<GuidancePlace> fullCashStacks;
};

enum class GuidanceAim { None, Purchase, Beach, Cash };

struct GuidanceGoal {
    GuidanceAim aim = GuidanceAim::None;
    GuidancePlace place;
};

/// In this order: the cheapest purchase the cash covers; a dirty beach; a full cash stack at a
/// counter; the purchase closest to affordable (the cheapest left). The first listed wins a
/// tie. None when nothing is left to do.
GuidanceGoal ChooseGuidanceGoal(const GuidanceSight& sight);

/// The report's name of an aim: "none", "purchase", "beach", "cash".
const char* GuidanceAimName(GuidanceAim aim);

}  // namespace Client
