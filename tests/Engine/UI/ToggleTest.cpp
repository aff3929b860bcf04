/*
 * Checks that a toggle flips on clicks, shows or hides its check mark and reports changes to
 * listeners. The fixture hands it the mark's image and a listener that collects the new values.
 * Click sends a full press and release through the event system, while the setters are called
 * directly.
 */
#include "Engine/UI/Toggle.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class ToggleTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    GameObject& canvas = MakeCanvas();
    GameObject& object = MakeImage("Toggle", canvas, {0, 0}, {60, 60});
    GameObject& check = MakeImage("Check", object, {0, 0}, {40, 40});
    Toggle& toggle = object.AddComponent<Toggle>();
    std::vector<bool> values;

    void SetUp() override {
        toggle.graphic = check.GetComponent<Image>();
        toggle.onValueChanged.AddListener([this](bool on) { values.push_back(on); });
    }
    void Click() {
        // The mark lies over the toggle's centre. While shown it is what the pointer hits, and the
        // click climbs to the toggle above it.
        Push(PointerPhase::Down, {640, 360});
        Push(PointerPhase::Up, {640, 360});
        Frame();
    }
};

TEST_F(ToggleTest, ClicksFlipTheValueTellTheListenersAndShowTheCheckMark) {
    ASSERT_TRUE(toggle.isOn());
    Click();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    Click();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.GetComponent<Image>()->enabled());
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, SettingTheValueNotifiesOnlyOnChangeAndNotWhenAskedNotTo) {
    toggle.SetIsOn(true);
    // The silent setter still updates the check mark; it just skips the listeners.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    // A real change, from off to on, and so the one entry in the list.
    toggle.SetIsOn(true);
    EXPECT_EQ(values, (std::vector<bool>{true}));

    toggle.interactable = false;
    Click();
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace engine::ui
