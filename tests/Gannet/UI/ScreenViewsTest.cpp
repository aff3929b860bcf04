// The plain views: ButtonView's presses, ScreenView and PopUpView's showing and hiding.

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Gannet/UI/ButtonView.h"
#include "Gannet/UI/PopUpView.h"
#include "UITestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gannet::test {
namespace {

// Runs real button and pop-up views against the bound service and checks the order in which a
// press is heard, and that showing and closing take effect within the call. The button view's hook
// and a listener on the service's event both write to this one log, so its sequence shows which
// came first. It outlives each fixture, so the constructor empties it before every test.
std::vector<std::string> pressLog;

class LoggingButtonView : public ButtonView {
    GN_TYPE(LoggingButtonView, ButtonView)

protected:
    void ButtonClick() override { pressLog.push_back("hook"); }
};

class ScreenViewsTest : public UITestWorld {
protected:
    ScreenViewsTest() {
        pressLog.clear();
        OpenWithService();
    }

    // The object stays inactive until its button id is set, so the view never goes live without
    // one. The two frames let it start and register its widget.
    LoggingButtonView& AddButton(const GNButton& id) {
        engine::GameObject& object = runtime->graph.CreateObject(id.Name());
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        auto& view = object.AddComponent<LoggingButtonView>();
        view.button = id;
        object.SetActive(true);
        RunFrames(2);
        return view;
    }

    const GNButton close{"close-id", "PopUps/Upgrade Player/Close"};
};

TEST_F(ScreenViewsTest, APressReachesTheServiceBeforeTheViewsHook) {
    LoggingButtonView& view = AddButton(close);
    service->OnButtonClick().Add(
        [](const GNButton& b) { pressLog.push_back("event " + b.Name()); });
    ASSERT_EQ(service->GetButton(close, 0),
              view.gameObject().GetComponent<engine::ui::RectTransform>());

    // Calls the click handler directly, so no pointer position or hit test is involved.
    view.gameObject().GetComponent<engine::ui::Button>()->OnPointerClick({});
    EXPECT_EQ(pressLog, (std::vector<std::string>{"event " + close.Name(), "hook"}));

    runtime->graph.Destroy(view.gameObject());
    RunFrame();
    EXPECT_EQ(service->GetButton(close, 0), nullptr);
}

TEST_F(ScreenViewsTest, APopUpStartsHiddenAndShowsAndHidesAtOnce) {
    PopUpView& view = AddScreen<PopUpView>(upgrade, [](PopUpView&) {});
    engine::ui::CanvasGroup& group = GroupOf(view);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);

    service->ShowScreen(upgrade);
    // No frame runs between the call and these checks. The view switches its group and reports
    // back inside ShowScreen, so Showing is already over.
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Shown);

    service->CloseScreen(upgrade);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Closed);
}

TEST_F(ScreenViewsTest, AScreenViewWithoutACanvasGroupIgnoresShowing) {
    // The last argument leaves out the canvas group.
    AddScreen<PopUpView>(
        workers, [](PopUpView&) {}, false);
    service->ShowScreen(workers);
    // The service sets Showing itself. Without a group the view does not report back, so the state
    // never reaches Shown here.
    EXPECT_EQ(service->GetScreenState(workers), GNScreenState::Showing);
}

}  // namespace
}  // namespace Gannet::test
