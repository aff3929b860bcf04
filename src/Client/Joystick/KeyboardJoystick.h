#pragma once
// Steering from the keyboard for desktop players: WASD and the arrow keys push the stick fully
// in the pressed direction (opposite keys cancel), through the input service's HandleInput so
// the dead zone, the axis restriction and snapping apply as for a finger. The on-screen
// joystick takes precedence: while a pointer holds it the keys are ignored. Letting go of the
// keys gives zero input once. Put it next to the HUD's joystick and point `joystick` at it.
//
// Reads the keys in its Update, so the movement system sees them in the same frame only when
// this component was created before the context root; otherwise a frame later.

#include "Client/Joystick/JoystickView.h"
#include "Client/Services/IInputService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"

namespace engine {
class Keyboard;
}

namespace Client {

class KeyboardJoystick : public Gannet::GNView {
    GN_TYPE(KeyboardJoystick, Gannet::GNView)
public:
    static void DescribeInjection(Gannet::GNInjection<KeyboardJoystick>& injection) {
        injection.Field(&KeyboardJoystick::inputService);
    }
    static void DescribeFields(engine::FieldList<KeyboardJoystick>& fields) {
        fields.Field("joystick", &KeyboardJoystick::joystick);
    }

    /// The on-screen stick that wins while held; null when there is none.
    JoystickView* joystick = nullptr;

protected:
    /// Throws std::logic_error, which leaves the component inert, when no input service is
    /// bound or its graph has no runtime (and so no keyboard).
    void Init() override;
    void Update() override;

private:
    IInputService* inputService = nullptr;
    const engine::Keyboard* keyboard_ = nullptr;
    // The keys wrote the current input, so releasing them owes a zero.
    bool steering_ = false;
};

}  // namespace Client
