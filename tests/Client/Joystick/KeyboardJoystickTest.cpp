/*
 * Tests steering a joystick by keyboard. Keys queues key events and runs a frame, in which the
 * KeyboardJoystick reads them and writes to the same InputService that the pointer handlers use. A
 * key stays down across calls until it is released, so later steps in a test build on the keys
 * still held.
 */
#include "Client/Joystick/FixedJoystickView.h"
#include "Client/Joystick/KeyboardJoystick.h"
#include "Engine/Input/Input.h"
#include "JoystickTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Client {
namespace {

using engine::Key;
using joystick_test::JoystickTestWorld;

class KeyboardJoystickTest : public ::testing::Test, protected JoystickTestWorld {
protected:
    KeyboardJoystickTest() {
        keys.joystick = &stick;
        Frame();
    }
    // The keys go down (or up) through the frame's input, as a player's would.
    void Keys(const std::vector<Key>& pressed, bool down = true) {
        for (const Key key : pressed) {
            runtime.input.Push(engine::KeyEvent{key, down});
        }
        Frame();
    }

    FixedJoystickView& stick = MakeJoystick<FixedJoystickView>();
    // Must stay declared after stick, whose object it is added to.
    KeyboardJoystick& keys = stick.gameObject().AddComponent<KeyboardJoystick>();
};

TEST_F(KeyboardJoystickTest, KeysPushTheStickFullyAndOppositeKeysCancel) {
    // Two keys at right angles still make a push of length 1, so each component is the square root
    // of 0.5, about 0.707.
    const float diagonal = std::sqrt(0.5f);
    const struct {
        std::vector<Key> held;
        glm::vec2 expected;
    } cases[] = {
        {{Key::W}, {0.0f, 1.0f}},
        {{Key::Left}, {-1.0f, 0.0f}},
        {{Key::S, Key::D}, {diagonal, -diagonal}},
        {{Key::Up, Key::A, Key::D}, {0.0f, 1.0f}},
        {{Key::Down, Key::W}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Keys(c.held);
        EXPECT_VEC2_NEAR(input->Input(), c.expected);
        // Keys left down would add to the next case's push.
        Keys(c.held, false);
        EXPECT_EQ(input->Input(), glm::vec2(0.0f)) << "released";
    }
}

TEST_F(KeyboardJoystickTest, TheDeadZoneAxisRestrictionAndSnappingStillApply) {
    // Set on the service, because the view's Init has already run in the constructor's frame and
    // would not pass on new fields.
    input->SetSnapX(true);
    input->SetSnapY(true);
    // Each component of about 0.707 snaps to 1.
    Keys({Key::W, Key::D});
    EXPECT_EQ(input->Direction(), glm::vec2(1.0f, 1.0f));

    input->SetAxisOptions(AxisOptions::Horizontal);
    // W stays down, and its push is all y, which the horizontal restriction drops.
    Keys({Key::D}, false);
    EXPECT_EQ(input->Input(), glm::vec2(0.0f)) << "up alone is left out";

    input->SetAxisOptions(AxisOptions::Both);
    input->SetDeadZone(1.0f);
    // With W still held this is a diagonal of length 1, no longer than the dead zone.
    Keys({Key::D});
    EXPECT_EQ(input->Input(), glm::vec2(0.0f)) << "a full push is within a dead zone of 1";
}

TEST_F(KeyboardJoystickTest, AHeldJoystickWinsAndIdleKeysLeaveTheInputAlone) {
    stick.OnPointerDown(At({0.3f, 0.0f}));
    Keys({Key::W});
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.3f, 0.0f));
    Keys({Key::W}, false);  // the keys owe no zero
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.3f, 0.0f));

    stick.OnPointerUp(At({0.3f, 0.0f}));
    // Put in by hand, so that idle keys writing a zero would show.
    input->SetInput({0.2f, 0.2f});
    Frame();
    EXPECT_EQ(input->Input(), glm::vec2(0.2f, 0.2f)) << "no key held, nothing written";
}

}  // namespace
}  // namespace Client
