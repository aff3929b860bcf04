/*
 * Sends pointer events at screen pixels and checks which UI element hears them, in what order and
 * with what data. The fixture puts one recording pad on a canvas; Push queues an event and Frame
 * delivers the queue, so the recorder is read after a Frame. The raycast tests skip the queue and
 * ask directly for the element under a point. Press state lives in the event system across frames,
 * so a press made in one frame can be dragged or released in a later one.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Support/LogCapture.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::ui {
namespace {

using ui_test::PointerRecorder;
using Strings = std::vector<std::string>;

class EventSystemTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    // Members are built in declaration order, so the canvas must stay above the pad and the pad
    // above its recorder.
    GameObject& canvas = MakeCanvas();
    // A 200x200 pad centred on the screen (540..740, 260..460), listening to everything.
    GameObject& pad = MakeImage("Pad", canvas, {0, 0}, {200, 200});
    PointerRecorder& recorder = pad.AddComponent<PointerRecorder>();

    GameObject* HitAt(glm::vec2 point) { return ui.Raycast(point); }
};

TEST_F(EventSystemTest, TheTopmostTargetIsHitAndGroupsThatLetPointersThroughAreSkipped) {
    GameObject& back = MakeImage("Back", canvas, {-300, 0}, {200, 200});
    GameObject& front = MakeImage("Front", canvas, {-250, 0}, {200, 200});
    GameObject& frontChild = MakeImage("FrontChild", front, {0, 0}, {50, 50});
    // The screen's centre is (640, 360), so Back spans x 240..440 and Front x 290..490. At x 300
    // both lie under the point; at x 250 Back is alone.
    const glm::vec2 overlap(640 - 340, 360);
    const glm::vec2 childPoint(640 - 250, 360);

    EXPECT_EQ(HitAt(overlap), &front);  // the later sibling draws on top
    EXPECT_EQ(HitAt(childPoint), &frontChild);
    EXPECT_EQ(HitAt(glm::vec2(640 - 390, 360)), &back);
    EXPECT_EQ(HitAt(glm::vec2(5, 5)), nullptr);

    frontChild.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt(childPoint), &front);

    auto& group = front.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // The group lets the pointer through Front itself, so the hit falls to Back behind it.
    EXPECT_EQ(HitAt(overlap), &back);
    // A group that ignores its parents catches pointers again below.
    auto& inner = frontChild.AddComponent<CanvasGroup>();
    inner.ignoreParentGroups = true;
    frontChild.GetComponent<Image>()->raycastTarget = true;
    EXPECT_EQ(HitAt(childPoint), &frontChild);
    // An inactive element is not there at all.
    frontChild.SetActive(false);
    // Front's group still lets pointers through, so with the child gone the hit passes Front and
    // lands on Back.
    EXPECT_EQ(HitAt(childPoint), &back);
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasLiesOnTopWhateverTheOrderOfCreation) {
    GameObject& overlay = MakeCanvas("Overlay", 5);
    GameObject& cover = MakeImage("Cover", overlay, {0, 0}, {50, 50});
    GameObject& under = MakeCanvas("Under", -1);
    MakeImage("Beneath", under, {0, 0}, {400, 400});

    EXPECT_EQ(HitAt({640, 360}), &cover);
    // x 720 is outside Cover (615..665) but inside both the pad and Beneath (440..840). The pad
    // wins although Beneath is newer, because Under sorts at -1.
    EXPECT_EQ(HitAt({640 + 80, 360}), &pad);
    overlay.GetComponent<Canvas>()->sortingOrder = -2;
    EXPECT_EQ(HitAt({640, 360}), &pad);
}

TEST_F(EventSystemTest, DragAndReleaseGoToThePressedElementWhereverThePointerIs) {
    Push(PointerPhase::Down, {600, 300});
    Push(PointerPhase::Drag, {620, 310});
    Push(PointerPhase::Drag, {1000, 700});  // far outside the pad
    // Splitting the gesture over two frames checks that the press is remembered between them.
    Frame();
    Push(PointerPhase::Up, {1000, 650});
    Frame();

    EXPECT_EQ(recorder.names(), (Strings{"down", "drag", "drag", "up"}));
    const auto& heard = recorder.heard;
    EXPECT_EQ(heard[0].data.position, glm::vec2(600, 300));
    EXPECT_EQ(heard[0].data.delta, glm::vec2(0, 0));
    EXPECT_EQ(heard[0].data.pointerPress, &pad);
    EXPECT_EQ(heard[0].data.hovered, &pad);
    EXPECT_EQ(heard[1].data.delta, glm::vec2(20, 10));
    EXPECT_EQ(heard[2].data.pressPosition, glm::vec2(600, 300));
    // Deltas count from the pointer's previous event, not from the press: 1000 - 620 = 380 and 700
    // - 310 = 390. The release in the next frame continues from there, giving 650 - 700 = -50.
    EXPECT_EQ(heard[2].data.delta, glm::vec2(380, 390));
    EXPECT_EQ(heard[2].data.hovered, nullptr);
    EXPECT_EQ(heard[3].data.position, glm::vec2(1000, 650));
    EXPECT_EQ(heard[3].data.delta, glm::vec2(0, -50));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedElement) {
    Push(PointerPhase::Down, {600, 300});
    // The pointer moves between press and release but stays inside the pad, so this is still a
    // click, heard after the up.
    Push(PointerPhase::Up, {700, 400});
    Push(PointerPhase::Down, {600, 300});
    Push(PointerPhase::Drag, {100, 100});
    Push(PointerPhase::Up, {100, 100});
    Frame();
    EXPECT_EQ(recorder.names(), (Strings{"down", "up", "click", "down", "drag", "up"}));

    // Pressing elsewhere and releasing over the pad is no click for it either.
    recorder.heard.clear();
    // This press hits nothing, so no element holds the pointer and the later release has nobody to
    // go to, even over the pad.
    Push(PointerPhase::Down, {100, 100});
    Push(PointerPhase::Up, {640, 360});
    Frame();
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(EventSystemTest, PressesOnAChildReachTheNearestHandlerAbove) {
    GameObject& knob = MakeImage("Knob", pad, {50, 0}, {40, 40});
    // The knob covers x 670..710 and has no handler, so the press climbs to the pad. The data
    // keeps both: hovered is the element hit, pointerPress the one that took the press.
    Push(PointerPhase::Down, {690, 360});
    Push(PointerPhase::Up, {690, 360});
    Frame();
    EXPECT_EQ(recorder.names(), (Strings{"down", "up", "click"}));
    EXPECT_EQ(recorder.heard[0].data.hovered, &knob);
    EXPECT_EQ(recorder.heard[0].data.pointerPress, &pad);
}

TEST_F(EventSystemTest, EachPointerIsFollowedOnItsOwn) {
    GameObject& other = MakeImage("Other", canvas, {400, 0}, {100, 100});
    auto& otherRecorder = other.AddComponent<PointerRecorder>();
    Push(PointerPhase::Down, {640, 360}, 1);
    Push(PointerPhase::Down, {1040, 360}, 2);
    Push(PointerPhase::Drag, {1050, 360}, 2);
    // Pointer 2 lets go over the pad, yet the up goes to Other, which it had pressed. The two
    // elements differ, so neither hears a click.
    Push(PointerPhase::Up, {640, 360}, 2);
    Push(PointerPhase::Drag, {650, 370}, 1);
    Frame();

    EXPECT_EQ(recorder.names(), (Strings{"down", "drag"}));
    EXPECT_EQ(recorder.heard[1].data.pointerId, 1);
    EXPECT_EQ(otherRecorder.names(), (Strings{"down", "drag", "up"}));
    EXPECT_TRUE(ui.eventSystem().IsPointerPressed(1));
    EXPECT_FALSE(ui.eventSystem().IsPointerPressed(2));
    // A released pointer still counts as over the UI, since its last event lay on the pad.
    EXPECT_TRUE(ui.IsPointerOverUI(2));
}

TEST_F(EventSystemTest, AnElementHiddenOrDestroyedSinceThePressHearsNoMoreOfIt) {
    Push(PointerPhase::Down, {640, 360});
    Frame();
    pad.SetActive(false);
    Push(PointerPhase::Drag, {650, 360});
    Push(PointerPhase::Up, {650, 360});
    Frame();
    EXPECT_EQ(recorder.names(), (Strings{"down"}));

    pad.SetActive(true);
    Push(PointerPhase::Down, {640, 360});
    Frame();
    world.graph.Destroy(pad);
    Frame();  // removed at the end of this frame
    // The press must end even though its element is gone. The recorder went with the pad, so from
    // here on the test may read the event system but not the recorder.
    Push(PointerPhase::Up, {640, 360});
    Frame();
    EXPECT_FALSE(ui.eventSystem().IsPointerPressed(0));
}

TEST_F(EventSystemTest, TheOverUiFlagFollowsEachPointersLastEvent) {
    EXPECT_FALSE(ui.IsPointerOverUI(0));
    Push(PointerPhase::Down, {640, 360});
    Frame();
    EXPECT_TRUE(ui.IsPointerOverUI(0));
    // The pad still holds the press here; the flag follows the position, not the pressed element.
    Push(PointerPhase::Drag, {10, 10});
    Frame();
    EXPECT_FALSE(ui.IsPointerOverUI(0));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    // Handles the down alone, so the up and the click cannot add further errors.
    struct Failing : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override {
            throw std::runtime_error("no room");
        }
    };
    pad.AddComponent<Failing>();
    // After the recorder on the object, so it hears the press second.
    test_support::LogCapture log;
    Push(PointerPhase::Down, {640, 360});
    Push(PointerPhase::Up, {640, 360});
    Frame();
    // The exception cancels neither the press nor the click that follows from it.
    EXPECT_EQ(recorder.names(), (Strings{"down", "up", "click"}));
    ASSERT_EQ(log.errors.size(), 1u);
    // The message joins the event, the object's name and the exception's text.
    EXPECT_EQ(log.errors[0], "UI pointer down on 'Pad': no room");
}

}  // namespace
}  // namespace engine::ui
