#include "Client/Autopilot/AutopilotHand.h"

#include <glm/geometric.hpp>

namespace Client {

namespace {

constexpr int kFinger = 1;
// Where the thumb rests, as a part of the screen from the bottom left.
constexpr glm::vec2 kAnchor{0.5f, 0.22f};
// How far it drags, as a part of the screen's height: beyond the joystick's rim, so full speed.
constexpr float kReach = 0.2f;

}  // namespace

void AutopilotHand::Steer(engine::InputQueue& input, const engine::Screen& screen,
                          glm::vec2 direction) {
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (!down_) {
        anchor_ = kAnchor * size;
        at_ = anchor_;
        input.Push(engine::PointerEvent{engine::PointerPhase::Down, kFinger, anchor_});
        down_ = true;
    }
    const float length = glm::length(direction);
    const glm::vec2 target =
        length > 0.0f ? anchor_ + direction / length * (kReach * size.y) : anchor_;
    if (glm::distance(target, at_) > 0.5f) {
        at_ = target;
        input.Push(engine::PointerEvent{engine::PointerPhase::Drag, kFinger, at_});
    }
}

void AutopilotHand::Tap(engine::InputQueue& input, glm::vec2 at) {
    Release(input);
    input.Push(engine::PointerEvent{engine::PointerPhase::Down, kFinger, at});
    input.Push(engine::PointerEvent{engine::PointerPhase::Up, kFinger, at});
}

void AutopilotHand::Release(engine::InputQueue& input) {
    if (down_) {
        input.Push(engine::PointerEvent{engine::PointerPhase::Up, kFinger, at_});
        down_ = false;
    }
}

}  // namespace Client
