// The element list is walked out of the hierarchy only when it changes: every change made
// between two events of one frame must still be seen by the second.

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiElementList.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

using ui_test::PointerRecorder;

// A 200x200 back and front pad on the centre of the screen, the front on top, an empty shelf
// drawn after both, and a hidden panel over them.
struct Stack : public ui_test::UiTestWorld {
    GameObject& canvas = MakeCanvas();
    GameObject& back = MakeImage("Back", canvas, {0, 0}, {200, 200});
    GameObject& front = MakeImage("Front", canvas, {0, 0}, {200, 200});
    CanvasGroup& frontGroup = front.AddComponent<CanvasGroup>();
    GameObject& shelf = MakeElement("Shelf", canvas);
    GameObject& hidden = MakeElement("Hidden", canvas);
    GameObject& panel = MakeImage("Panel", hidden, {0, 0}, {200, 200});

    Stack() { hidden.SetActive(false); }
    GameObject* HitAtCentre() { return ui.Raycast({640, 360}); }
};

TEST(UiElementListTest, EveryChangeOfTheUiIsSeenByTheNextLookInTheSameFrame) {
    struct Case {
        const char* change;
        std::function<GameObject*(Stack&)> make;  // makes the change, returns the new top
    };
    const std::vector<Case> cases = {
        {"deactivated",
         [](Stack& s) {
             s.front.SetActive(false);
             return &s.back;
         }},
        {"shown",
         [](Stack& s) {
             s.hidden.SetActive(true);
             return &s.panel;
         }},
        {"re-ordered",
         [](Stack& s) {
             s.front.transform().SetSiblingIndex(0);
             return &s.back;
         }},
        {"moved to a later parent",
         [](Stack& s) {
             s.back.transform().SetParent(&s.shelf.transform(), false);
             return &s.back;
         }},
        {"added",
         [](Stack& s) {
             return &s.MakeImage("Cover", s.shelf, {0, 0}, {50, 50});
         }},
        {"cloned",
         [](Stack& s) { return &s.world.graph.Instantiate(s.back, &s.shelf.transform()); }},
        {"image disabled",
         [](Stack& s) {
             s.front.GetComponent<Image>()->SetEnabled(false);
             return &s.back;
         }},
        {"group added",
         [](Stack& s) {
             s.front.AddComponent<CanvasGroup>().blocksRaycasts = false;
             return &s.back;
         }},
        {"group's flag turned",
         [](Stack& s) {
             s.frontGroup.blocksRaycasts = false;
             return &s.back;
         }},
        {"group disabled",
         [](Stack& s) {
             s.frontGroup.blocksRaycasts = false;
             s.HitAtCentre();
             s.frontGroup.SetEnabled(false);
             return &s.front;
         }},
        {"moved as a tween moves it",
         [](Stack& s) {
             s.front.transform().SetLocalPosition({300, 0, 0});
             return &s.back;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Stack stack;
        ASSERT_EQ(stack.HitAtCentre(), &stack.front);
        GameObject* top = c.make(stack);
        EXPECT_EQ(stack.HitAtCentre(), top);
    }
}

// Shows its target when clicked.
class RevealOnClick : public Component, public IPointerClickHandler {
public:
    GameObject* target = nullptr;
    void OnPointerClick(const PointerEventData&) override { target->SetActive(true); }
};

TEST(UiElementListTest, AnElementShownByOneEventTakesTheNextEventOfTheSameFrame) {
    Stack stack;
    stack.front.AddComponent<RevealOnClick>().target = &stack.hidden;
    auto& panelEars = stack.panel.AddComponent<PointerRecorder>();
    stack.Push(PointerPhase::Down, {640, 360});
    stack.Push(PointerPhase::Up, {640, 360});
    stack.Push(PointerPhase::Down, {640, 360});
    stack.Frame();
    EXPECT_EQ(panelEars.names(), (std::vector<std::string>{"down"}));
}

}  // namespace
}  // namespace engine::ui
