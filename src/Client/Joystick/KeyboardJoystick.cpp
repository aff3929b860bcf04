/*
 * Turns held movement keys into input for the shared input service once per Update. The key pairs
 * become a direction, which is normalized, formatted by the service, converted to a deflection and
 * handed back through HandleInput. A flag remembers whether the keys wrote last, so idle keys
 * never overwrite input from elsewhere.
 */
#include "Client/Joystick/KeyboardJoystick.h"

#include "Client/Joystick/Deflection.h"
#include "Engine/App/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <stdexcept>

namespace Client {

namespace {

float AxisFromKeys(const engine::Keyboard& keyboard, engine::Key negative,
                   engine::Key negativeArrow, engine::Key positive, engine::Key positiveArrow) {
    const bool toNegative = keyboard.IsDown(negative) || keyboard.IsDown(negativeArrow);
    const bool toPositive = keyboard.IsDown(positive) || keyboard.IsDown(positiveArrow);
    // Opposite keys cancel: with A and D both down this is 1 - 1 = 0.
    return static_cast<float>(toPositive) - static_cast<float>(toNegative);
}

// Where the held keys point: each component -1, 0 or 1.
glm::vec2 KeysDirection(const engine::Keyboard& keyboard) {
    using engine::Key;
    return {AxisFromKeys(keyboard, Key::A, Key::Left, Key::D, Key::Right),
            AxisFromKeys(keyboard, Key::S, Key::Down, Key::W, Key::Up)};
}

}  // namespace

void KeyboardJoystick::Init() {
    GNView::Init();
    if (!inputService) {
        throw std::logic_error("keyboard joystick '" + gameObject().name() +
                               "': no IInputService is bound in the container");
    }
    keyboard_ = &engine::Runtime::Of(graph()).keyboard;
}

void KeyboardJoystick::Update() {
    // Init sets the keyboard last, so a non-null keyboard also means the input service is bound.
    if (!keyboard_) {
        return;
    }
    if (joystick && joystick->IsHeld()) {
        // Gives up the claim without writing a zero, so a later key release leaves the stick's
        // input alone.
        steering_ = false;
        return;
    }
    const glm::vec2 direction = KeysDirection(*keyboard_);
    // Exact comparison works because components are only -1, 0 or 1; it also keeps a zero vector
    // out of normalize, which would divide by zero.
    if (direction == glm::vec2(0.0f)) {
        if (steering_) {
            inputService->SetInput(glm::vec2(0.0f));
            steering_ = false;
        }
        return;
    }
    // Full deflection: a diagonal is as strong as a straight push.
    inputService->SetInput(glm::normalize(direction));
    // Must run between SetInput and Input, so that the deflection is computed from the formatted
    // input.
    inputService->FormatInput();
    const Deflection deflection = DeflectionOf(inputService->Input());
    inputService->HandleInput(deflection.magnitude, deflection.normalized);
    steering_ = true;
}

}  // namespace Client
