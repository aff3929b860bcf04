/*
 * Checks that a slider turns pointer positions and direct calls into values, moves its fill to
 * match and tells listeners about changes. The fixture wires the fill and a listener that collects
 * values, then sets the range to 0..10. Pointer tests go through the event system and need a
 * Frame; setters act at once.
 */
#include "Engine/UI/Slider.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using ui_test::Layout;

class SliderTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    GameObject& canvas = MakeCanvas();
    // 400 wide, 40 high, centred: x 440..840, y 340..380.
    GameObject& object = MakeImage("Slider", canvas, {0, 0}, {400, 40});
    GameObject& fillArea =
        MakeElement("Fill Area", object, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Has no size of its own, so its width comes entirely from the anchors the slider sets.
    GameObject& fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> values;

    void SetUp() override {
        slider.fillRect = &RectOf(fill);
        slider.onValueChanged.AddListener([this](float value) { values.push_back(value); });
        slider.SetRange(0, 10);
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheFillArea) {
    // 540 is 100 of 400 pixels along the area, a quarter, hence 2.5 of 10 and a fill 100 wide.
    Push(PointerPhase::Down, {540, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_EQ(RectOf(fill).anchorMax(), glm::vec2(0.25f, 1));
    EXPECT_FLOAT_EQ(RectOf(fill).rect().width, 100);

    Push(PointerPhase::Drag, {2000, 900});  // beyond the end: clamped
    Push(PointerPhase::Up, {2000, 900});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10.0f}));
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndReversedAsConfigured) {
    // Clamped to 0, where the slider already is, so the listener hears nothing.
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    slider.SetWholeNumbers(true);
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.value(), 7);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.7f);
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(values, (std::vector<float>{7.0f}));

    slider.SetDirection(SliderDirection::RightToLeft);
    EXPECT_EQ(RectOf(fill).anchorMin(), glm::vec2(0.7f, 0));
    Push(PointerPhase::Down, {540, 360});  // a quarter from the left: three quarters full
    Frame();
    // 0.75 of 10 is 7.5, which whole numbers round to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8);

    // The current 8 no longer fits, so it is clamped to 4 and the listeners are told.
    slider.SetRange(0, 4);
    EXPECT_FLOAT_EQ(slider.value(), 4);
    EXPECT_EQ(values.back(), 4.0f);
}

}  // namespace
}  // namespace engine::ui
