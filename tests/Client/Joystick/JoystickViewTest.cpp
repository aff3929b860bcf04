/*
 * Tests how a fixed joystick turns pointer positions into the InputService's input and the knob's
 * place. A test sets the view's fields first and then calls Start, whose frame runs Init and hands
 * them to the service; fields set later would miss it. After that most tests call the pointer
 * handlers directly, while one sends events through the runtime's input queue to cover the event
 * system as well.
 */
#include "Client/Joystick/FixedJoystickView.h"
#include "Engine/Input/Input.h"
#include "JoystickTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Client {
namespace {

using joystick_test::JoystickTestWorld;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class JoystickViewTest : public ::testing::Test, protected JoystickTestWorld {
protected:
    FixedJoystickView& Start() {
        Frame();
        return view;
    }
    // Presses at `radii` and drags there.
    void PushTo(glm::vec2 radii) {
        view.OnPointerDown(At(radii));
        view.OnDrag(At(radii));
    }
    glm::vec2 HandlePosition() const { return view.handle->anchoredPosition(); }

    // The world is a base class, so its canvas already exists when this initialiser builds the
    // joystick.
    FixedJoystickView& view = MakeJoystick<FixedJoystickView>();
};

TEST_F(JoystickViewTest, InitPushesTheSettingsAndCentresTheKnob) {
    // Init passes the range on without its sign, so -0.8 arrives as 0.8.
    view.handleRange = -0.8f;
    view.deadZone = 0.1f;
    view.snapY = true;
    view.axisOptions = AxisOptions::Vertical;
    Start();

    EXPECT_FLOAT_EQ(input->HandleRange(), 0.8f);
    EXPECT_FLOAT_EQ(input->DeadZone(), 0.1f);
    EXPECT_FALSE(input->SnapX());
    EXPECT_TRUE(input->SnapY());
    EXPECT_EQ(input->AxisOptions(), AxisOptions::Vertical);
    // The handle was built with anchors and pivot at (0, 0) and an offset of (7, 7); Init has to
    // replace them all for the knob to be centred.
    EXPECT_EQ(view.handle->anchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(view.handle->anchorMax(), glm::vec2(0.5f));
    EXPECT_EQ(view.handle->pivot(), glm::vec2(0.5f));
    EXPECT_EQ(HandlePosition(), glm::vec2(0.0f));
    EXPECT_EQ(view.handle->screenPosition(), joystick_test::kCentre);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(JoystickViewTest, TheDeadZoneSwallowsPushesUpToItsLengthAndPassesLongerOnesRaw) {
    view.deadZone = 0.5f;
    Start();
    PushTo({0.5f, 0.0f});
    EXPECT_EQ(input->Input(), glm::vec2(0.0f));
    EXPECT_EQ(HandlePosition(), glm::vec2(0.0f));

    // The dead zone is not subtracted: -0.51 stays -0.51, and the knob goes to -0.51 x 50 = -25.5
    // units. The push before, at exactly 0.5, still counted as inside.
    view.OnDrag(At({0.0f, -0.51f}));
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.0f, -0.51f));
    EXPECT_VEC2_NEAR(HandlePosition(), glm::vec2(0.0f, -0.51f * 50.0f));
}

TEST_F(JoystickViewTest, APushBeyondTheRimReadsLengthOneAndTheKnobStopsAtItsRange) {
    view.handleRange = 0.8f;
    Start();
    // The push has length 5, so it reads (3/5, 4/5). The knob then stands at (0.6 x 50 x 0.8, 0.8
    // x 50 x 0.8) = (24, 32) units.
    PushTo({3.0f, 4.0f});
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.6f, 0.8f));
    // One radius is 50 canvas units.
    EXPECT_VEC2_NEAR(HandlePosition(), glm::vec2(0.6f, 0.8f) * 50.0f * 0.8f);

    view.OnPointerUp(At({3.0f, 4.0f}));
    EXPECT_EQ(input->Input(), glm::vec2(0.0f));
    EXPECT_EQ(HandlePosition(), glm::vec2(0.0f));
}

TEST_F(JoystickViewTest, AHorizontalStickDropsYAndSnapsXToItsSign) {
    view.axisOptions = AxisOptions::Horizontal;
    view.snapX = true;
    Start();
    // Only the sign of x matters, however small x is beside y: (0.2, 0.9) gives 1 and (-0.05, -3)
    // gives -1.
    for (const glm::vec2 radii : {glm::vec2(0.2f, 0.9f), glm::vec2(-0.05f, -3.0f)}) {
        view.OnDrag(At(radii));
        EXPECT_EQ(input->Input().y, 0.0f);
        EXPECT_EQ(input->Horizontal(), radii.x > 0 ? 1.0f : -1.0f);
        EXPECT_EQ(HandlePosition().y, 0.0f) << "the knob keeps to the axis";
    }
}

TEST_F(JoystickViewTest, WhileTheServiceIsInactiveADragStoresZeroAndTheKnobStaysCentred) {
    Start();
    // A stored value other than zero, so that the zero read at the end can only come from the
    // drag.
    input->SetInput({0.4f, 0.4f});
    input->SetActive(false);
    PushTo({0.5f, 0.5f});
    EXPECT_EQ(HandlePosition(), glm::vec2(0.0f));
    // An inactive service reads as zero whatever it holds, so it is switched on again to see the
    // stored value.
    input->SetActive(true);
    EXPECT_EQ(input->Input(), glm::vec2(0.0f)) << "the drag wrote back the zero it read";
}

TEST_F(JoystickViewTest, TheCanvasScaleTurnsPixelsIntoRadii) {
    canvas->GetComponent<engine::ui::Canvas>()->SetScaleFactor(4.0f);
    Start();
    // The base's centre is now at (400, 400) and a radius is 200 pixels.
    engine::ui::PointerEventData data;
    // (500 - 400) / 200 = 0.5 and (300 - 400) / 200 = -0.5.
    data.position = {500.0f, 300.0f};
    view.OnDrag(data);
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.5f, -0.5f));
}

TEST_F(JoystickViewTest, TheEventSystemDrivesTheStickAndTellsWhetherItIsHeld) {
    Start();
    // Both events fall in one frame and the later position counts: (200, 280) is 80 pixels above
    // the centre, or 0.8 radii.
    runtime.input.Push(engine::PointerEvent{engine::PointerPhase::Down, 1, {250.0f, 200.0f}});
    runtime.input.Push(engine::PointerEvent{engine::PointerPhase::Drag, 1, {200.0f, 280.0f}});
    Frame();
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.0f, 0.8f));
    EXPECT_TRUE(view.IsHeld());

    // The input stays while the finger rests.
    Frame();
    EXPECT_VEC2_NEAR(input->Input(), glm::vec2(0.0f, 0.8f));

    // The release lies outside the view's area, which ends at x = 640 pixels, and must still reach
    // the stick that was pressed.
    runtime.input.Push(engine::PointerEvent{engine::PointerPhase::Up, 1, {900.0f, 600.0f}});
    Frame();
    EXPECT_EQ(input->Input(), glm::vec2(0.0f));
    EXPECT_FALSE(view.IsHeld());
}

TEST_F(JoystickViewTest, HidingAHeldStickLetsGo) {
    Start();
    // PushTo never lifts the finger, so the stick is still held when it is hidden.
    PushTo({0.5f, 0.0f});
    view.gameObject().SetActive(false);
    EXPECT_EQ(input->Input(), glm::vec2(0.0f));
    EXPECT_FALSE(view.IsHeld());
}

TEST_F(JoystickViewTest, AStickOutsideAnyCanvasSaysSo) {
    // The fixture's own joystick also starts in this frame but sits in a canvas, so exactly one
    // error is expected.
    FixedJoystickView& loose = MakeJoystick<FixedJoystickView>(&runtime.graph.CreateObject("Bare"));
    Frame();
    EXPECT_THAT(log.errors, ElementsAre("The Joystick is not placed inside a canvas"));
    // There is no canvas scale to divide by here, and the input must still not become NaN or
    // infinite.
    loose.OnDrag(At({0.0f, 0.0f}));
    EXPECT_TRUE(std::isfinite(input->Input().x));
}

TEST_F(JoystickViewTest, AStickWithoutItsPartsIsLoggedAndIgnoresPointers) {
    // Cleared before Start, so that Init already finds the part missing.
    view.handle = nullptr;
    Start();
    EXPECT_THAT(
        log.errors,
        ElementsAre(HasSubstr("joystick 'Joystick': background and handle must both be set")));
    PushTo({0.5f, 0.5f});
    EXPECT_EQ(input->Input(), glm::vec2(0.0f));
}

TEST_F(JoystickViewTest, AnUnknownAxisOptionIsLoggedAndReadsAsBoth) {
    // The cast makes a value outside the enum, which is reported and then replaced by Both.
    view.axisOptions = static_cast<AxisOptions>(7);
    Start();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("axisOptions must be from 0 to 2, not 7")));
    EXPECT_EQ(input->AxisOptions(), AxisOptions::Both);
}

}  // namespace
}  // namespace Client
