#pragma once
// Scene objects shown while an interaction zone is occupied (its entity has CanInteract) and
// others shown while it is empty: a bin's lid that opens, a ring that lights up. Authored on the
// zone's entity; ObjectsSwitcherSystem switches them.

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct ObjectsSwitcher {
    /// Shown while the zone is occupied.
    std::vector<engine::GameObject*> activeOnInteract;
    /// Shown while the zone is empty.
    std::vector<engine::GameObject*> inactiveOnInteract;
    /// The first pass has set every object; run-time state, not authored.
    bool isInit = false;
    /// Whether the objects show the occupied zone; run-time state, not authored.
    bool isInteracted = false;

    static void DescribeFields(auto& fields) {
        fields.Field("activeOnInteract", &ObjectsSwitcher::activeOnInteract)
            .Field("inactiveOnInteract", &ObjectsSwitcher::inactiveOnInteract);
    }
};

}  // namespace Client
