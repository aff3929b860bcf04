#pragma once
// The autopilot's finger on the screen: it presses the lower middle of the screen, where the
// floating joystick appears under a finger, drags the way it wants to walk (far enough for full
// speed) and lifts to stop, as a person's thumb does. It is a touch of its own (pointer 1), so a
// mouse in the window does not disturb it.

#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"

#include <glm/vec2.hpp>

namespace Client {

class AutopilotHand {
public:
    /// Presses (if not yet) and drags towards `direction`, in screen pixels (y up); a direction
    /// of length 0 holds the finger where it pressed.
    void Steer(engine::InputQueue& input, const engine::Screen& screen, glm::vec2 direction);
    /// Lifts the finger, if down, and presses and lifts it at `at`, in screen pixels: a tap on
    /// a button.
    void Tap(engine::InputQueue& input, glm::vec2 at);
    /// Lifts the finger, if down.
    void Release(engine::InputQueue& input);
    bool down() const { return down_; }

private:
    bool down_ = false;
    glm::vec2 anchor_{0.0f};
    glm::vec2 at_{0.0f};
};

}  // namespace Client
