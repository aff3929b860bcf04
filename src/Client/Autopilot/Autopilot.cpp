#include "Client/Autopilot/Autopilot.h"

#include "Client/Utils/Extensions.h"
#include "Engine/App/Runtime.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Client {

namespace {

// Seconds a goal given up stays so.
constexpr double kGiveUpFor = 30.0;
// Seconds between two taps on a pop-up: each press is seen to take before the next.
constexpr double kTapPause = 0.4;
// Seconds spent at a pop-up's zone with no pop-up opening, and at any other goal reached that
// does not go away (an item that is not taken, say), before it is given up. Paying takes as
// long as it takes.
constexpr double kPopUpWait = 2.0;
constexpr double kLinger = 6.0;
// Seconds of serving before the rest of the beach gets a turn (the cash tray, the litter).
constexpr double kServingTurn = 30.0;
// A path's corner this near is passed already.
constexpr float kCornerPassed = 0.3f;

// The joystick push that walks the way `way` goes on the ground. The character walks along
// right * x + forward * y of the camera, heights dropped (as a player learns to push "up the
// screen" to walk away from the camera): that mapping, undone.
glm::vec2 StickToward(const engine::Transform& camera, const glm::vec3& way) {
    const glm::vec3 right = camera.right();
    const glm::vec3 forward = camera.forward();
    const float determinant = right.x * forward.z - forward.x * right.z;
    if (std::abs(determinant) < 1e-6f) {
        return {way.x, way.z};
    }
    return {(way.x * forward.z - forward.x * way.z) / determinant,
            (right.x * way.z - way.x * right.z) / determinant};
}

// How long the goal may stay reached before it is given up; negative for as long as it takes.
double Patience(AutopilotAim aim) {
    switch (aim) {
        case AutopilotAim::OpenPopUp:
            return kPopUpWait;
        case AutopilotAim::Serve:
            return kServingTurn;
        case AutopilotAim::Buy:
        case AutopilotAim::None:
            return -1.0;
        default:
            return kLinger;
    }
}

}  // namespace

bool Autopilot::Connect() {
    if (!connected_) {
        Gannet::IGNContainer* container = Gannet::GNContextRoot::Container();
        connected_ = container && popUps_.Connect(*container) && eyes_.Connect(*container);
    }
    return connected_;
}

void Autopilot::GiveUp(const glm::vec3& place, double now) {
    std::erase_if(givenUp_, [now](const GivenUp& gone) { return gone.until <= now; });
    givenUp_.push_back({place, now + kGiveUpFor});
}

glm::vec3 Autopilot::WayPoint(const engine::NavMesh& navigation, const glm::vec3& goal) {
    // Round what stands in the way, as a player walks round a counter rather than into it; the
    // last stretch off the walkable sand (a zone by a building) goes straight.
    if (!navigation.CalculatePath(sight_.player, goal, corners_)) {
        return goal;
    }
    for (std::size_t i = 1; i + 1 < corners_.size(); ++i) {
        if (Extensions::FlatDistance(corners_[i], sight_.player) > kCornerPassed) {
            return corners_[i];
        }
    }
    return goal;
}

void Autopilot::LateUpdate() {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    const engine::Camera* camera = engine::Camera::main(graph());
    if (!camera || !Connect()) {
        return;
    }
    const double now = runtime.time.time();
    eyes_.Look(sight_, popUps_);
    if (popUps_.AnyOpen()) {
        hand_.Release(runtime.input);
        if (now >= nextTap_) {
            if (const std::optional<glm::vec2> at = popUps_.Press(sight_.cash)) {
                hand_.Tap(runtime.input, *at);
                nextTap_ = now + kTapPause;
            }
        }
        return;
    }
    const AutopilotGoal goal = ChooseGoal(sight_, givenUp_, now);
    const float distance = Extensions::FlatDistance(goal.position, sight_.player);
    if (goal.aim != goal_.aim || Extensions::FlatDistance(goal.position, goal_.position) > 0.5f) {
        headway_.Restart(distance, now);
        arrived_ = -1.0;
    }
    goal_ = goal;
    if (goal.aim == AutopilotAim::None || distance <= goal.reach) {
        hand_.Release(runtime.input);
        arrived_ = arrived_ < 0.0 ? now : arrived_;
        const double patience = Patience(goal.aim);
        if (patience >= 0.0 && now - arrived_ > patience) {
            GiveUp(goal.position, now);
        }
        return;
    }
    arrived_ = -1.0;
    switch (headway_.Watch(distance, now)) {
        case Headway::Verdict::Going:
            break;
        case Headway::Verdict::Repress:
            hand_.Release(runtime.input);
            return;
        case Headway::Verdict::GiveUp:
            GiveUp(goal.position, now);
            hand_.Release(runtime.input);
            return;
    }
    hand_.Steer(runtime.input, runtime.screen,
                StickToward(camera->transform(),
                            WayPoint(runtime.navigation, goal.position) - sight_.player));
}

void Autopilot::Start() {
    engine::Runtime::Of(graph()).state.Set("autopilot", [this] {
        return nlohmann::json{{"aim", AutopilotAimName(goal_.aim)},
                              {"goal", {goal_.position.x, goal_.position.y, goal_.position.z}},
                              {"givenUp", givenUp_.size()}};
    });
}

void Autopilot::OnDisable() {
    // Lifted, so that the joystick does not keep walking without it; at the end of the run
    // there is no runtime left to tell.
    if (engine::Runtime* runtime = engine::GraphService<engine::Runtime>::Find(graph())) {
        hand_.Release(runtime->input);
    }
}

void Autopilot::OnDestroy() {
    if (engine::Runtime* runtime = engine::GraphService<engine::Runtime>::Find(graph())) {
        runtime->state.Remove("autopilot");
    }
}

}  // namespace Client
