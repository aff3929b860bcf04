#pragma once
// The autopilot (--autoplay): plays the game as a person does, only through the player's input.
// Each frame it looks at what the screen shows (AutopilotEyes), chooses a goal (ChooseGoal) and
// walks there with the on-screen joystick, round what stands in the way; while a pop-up is open it
// taps its buttons, the cheapest offer its cash covers first, then the close button. A goal it
// makes no headway towards for a few seconds is given up for a while, so it never stays stuck. It
// waits, doing nothing, until the game's context has started.

#include "Client/Autopilot/AutopilotChoice.h"
#include "Client/Autopilot/AutopilotEyes.h"
#include "Client/Autopilot/AutopilotHand.h"
#include "Client/Autopilot/AutopilotPopUps.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace engine {
class NavMesh;
}

namespace Client {

class Autopilot final : public engine::Component {
public:
    const AutopilotGoal& goal() const { return goal_; }

protected:
    /// Adds the "autopilot" section of the state report: its aim, goal and places given up.
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Finds the game's services; false while the context has not started.
    bool Connect();
    void GiveUp(const glm::vec3& place, double now);
    /// Where to head now on the way to `goal`: the next corner of the walkable path there.
    glm::vec3 WayPoint(const engine::NavMesh& navigation, const glm::vec3& goal);

    AutopilotEyes eyes_;
    AutopilotPopUps popUps_;
    bool connected_ = false;
    AutopilotHand hand_;
    AutopilotSight sight_;
    AutopilotGoal goal_;
    std::vector<GivenUp> givenUp_;
    Headway headway_;
    /// The path's corners, refilled in place.
    std::vector<glm::vec3> corners_;
    /// When the goal was reached; negative while on the way.
    double arrived_ = -1.0;
    /// No tap on a pop-up before this time, so that each press shows before the next.
    double nextTap_ = 0.0;
};

}  // namespace Client
