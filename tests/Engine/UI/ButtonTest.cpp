/*
 * Clicks a button by sending pointer events into a test world and counts the calls its listener
 * gets. The button sits inside a panel on a canvas, so input can be cut off on the button itself
 * or by a group above it.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class ButtonTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    // These fields build on one another, so their order of declaration matters.
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeElement("Panel", canvas, {.size = {400, 400}});
    GameObject& object = MakeImage("Button", panel, {0, 0}, {100, 50});
    Button& button = object.AddComponent<Button>();
    int clicks = 0;

    void SetUp() override {
        button.onClick.AddListener([this] { ++clicks; });
    }
    void Click() {
        Push(PointerPhase::Down, {640, 360});
        Push(PointerPhase::Up, {640, 360});
        Frame();
    }
};

TEST_F(ButtonTest, AClickCallsTheListenersWhileTheButtonIsInteractable) {
    Click();
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Click();
    EXPECT_EQ(clicks, 1);
    // Switched back on so that only the disabled component can stop the next click.
    button.interactable = true;

    button.SetEnabled(false);
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableGroupAboveSilencesTheButtonButStillCatchesThePointer) {
    auto& group = panel.AddComponent<CanvasGroup>();
    group.interactable = false;
    Click();
    EXPECT_EQ(clicks, 0);
    // The button must still be hit, so that the click does not fall through to something behind
    // it.
    EXPECT_EQ(ui.Raycast({640, 360}), &object);

    // A group on the button that ignores its parents gives it back its input.
    object.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    Click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
