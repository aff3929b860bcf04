// ScreenAnimationView and the screen animations: the show and close sequences, an interrupted
// show, curves with a time of 0.

#include "Engine/Scene/GameObject.h"
#include "Gannet/UI/ScreenAnimationView.h"
#include "Gannet/UI/ScreenAnimations.h"
#include "UITestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Gannet::test {
namespace {

// alpha = progress.
engine::AnimationCurve Rising() {
    // A straight line lets the tests predict alpha from elapsed time: a quarter of the way
    // through, alpha is 0.25.
    return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

// The caller owns the result. It is either moved into a view's list or converted to the base
// pointer, as the zero time case does.
std::unique_ptr<FadeCurveScreenAnimation> FadeCurve(float time) {
    auto fade = std::make_unique<FadeCurveScreenAnimation>();
    fade->time = time;
    fade->fadeCurve = Rising();
    return fade;
}

// The tests ask the service to show or close and let frames pass, without calling the view
// directly. A state of Shown or Closed therefore means the view has reported back.
class ScreenAnimationViewTest : public UITestWorld {
protected:
    ScreenAnimationViewTest() { OpenWithService(); }

    // 0.5 s fade in by curve, and a 0.5 s scale to 2 by tween; closing has no animation.
    ScreenAnimationView& AnimatedScreen() {
        // The callback runs while the screen object is still inactive, so both animations are in
        // the list before the view goes live.
        return AddScreen<ScreenAnimationView>(upgrade, [](ScreenAnimationView& view) {
            view.showAnimations.items.push_back(FadeCurve(0.5f));
            auto scale = std::make_unique<ScaleTweenScreenAnimation>();
            scale->time = 0.5f;
            scale->endValue = 2.0f;
            view.showAnimations.items.push_back(std::move(scale));
        });
    }
};

TEST_F(ScreenAnimationViewTest, ShowingPlaysTheAnimationsThenTakesInputAndReportsShown) {
    ScreenAnimationView& view = AnimatedScreen();
    engine::ui::CanvasGroup& group = GroupOf(view);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);

    service->ShowScreen(upgrade);
    // The curve writes its own values from the first frame: progress 0.
    EXPECT_EQ(group.alpha, 0.0f);
    // Alpha is elapsed time divided by 0.5 s, so these bounds accept 0.1 to 0.25 s after ten
    // frames: under way, but clearly not finished.
    RunFrames(10);
    EXPECT_GT(group.alpha, 0.2f);
    EXPECT_LT(group.alpha, 0.5f);
    EXPECT_FALSE(group.interactable);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Showing);

    RunFrames(30);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_FLOAT_EQ(view.transform().localScale().x, 2.0f);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Shown);
}

TEST_F(ScreenAnimationViewTest, ASecondShowOfAShownScreenPlaysNothing) {
    ScreenAnimationView& view = AnimatedScreen();
    service->ShowScreen(upgrade);
    RunFrames(40);
    // Resetting the scale makes a replay visible: a tween started again would move it away from 1,
    // and a fade started again would pull alpha below 1.
    view.transform().SetLocalScale(glm::vec3(1.0f));

    service->ShowScreen(upgrade);
    RunFrame();
    EXPECT_EQ(GroupOf(view).alpha, 1.0f);
    EXPECT_FLOAT_EQ(view.transform().localScale().x, 1.0f);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Shown);
}

TEST_F(ScreenAnimationViewTest, ClosingDuringAShowFreezesCurvesAndSnapsTweens) {
    ScreenAnimationView& view = AnimatedScreen();
    engine::ui::CanvasGroup& group = GroupOf(view);
    service->ShowScreen(upgrade);
    RunFrames(10);
    // Kept now because closing overwrites alpha with 0. The check near the end uses it to prove
    // that the fade had really begun.
    const float frozen = group.alpha;

    service->CloseScreen(upgrade);
    // Input stops at once; the scale tween is at its end, the fade where it was.
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FLOAT_EQ(view.transform().localScale().x, 2.0f);
    EXPECT_EQ(group.alpha, 0.0f);  // no close animation: hidden within the call
    // Long enough for the interrupted show to have run out. A curve still playing would raise
    // alpha again, and a show still waiting to finish would turn input back on and change the
    // state.
    RunFrames(40);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);
    EXPECT_GT(frozen, 0.0f);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Closed);
}

TEST_F(ScreenAnimationViewTest, CurvesWithATimeOfZero) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. Each call makes a
        // new animation, which the view's list then owns.
        std::unique_ptr<IGNScreenAnimation> (*make)();
        float alpha;  // once the show is asked for
        bool moved;   // to x = 30
    };
    const Case cases[] = {
        {"a fade writes nothing",
         [] { return std::unique_ptr<IGNScreenAnimation>(FadeCurve(0.0f)); }, 1.0f, false},
        {"a move writes once, at its end",
         [] {
             auto move = std::make_unique<MoveCurveScreenAnimation>();
             move->time = 0.0f;
             move->endValue = glm::vec3(30.0f, 0.0f, 0.0f);
             move->moveCurve = Rising();
             return std::unique_ptr<IGNScreenAnimation>(std::move(move));
         },
         1.0f, true},
    };
    // Alpha is 1 in both cases because showing sets it and neither animation overwrites it: the
    // fade writes nothing at a time of 0, and the move touches only the position.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenAnimationView& view = AddScreen<ScreenAnimationView>(
            upgrade, [&](ScreenAnimationView& v) { v.showAnimations.items.push_back(c.make()); });
        const float startX = view.transform().localPosition().x;
        service->ShowScreen(upgrade);
        // Done within the call: nothing to wait for.
        EXPECT_EQ(GroupOf(view).alpha, c.alpha);
        EXPECT_TRUE(GroupOf(view).interactable);
        EXPECT_FLOAT_EQ(view.transform().localPosition().x, c.moved ? 30.0f : startX);
        // Both cases use the same screen id. The old view has to be gone before the next one
        // registers, since a view that ends later would make the service forget the new root.
        runtime->graph.Destroy(view.gameObject());
        RunFrame();
    }
}

TEST_F(ScreenAnimationViewTest, ClosingAHiddenScreenPlaysNothingButStopsInput) {
    ScreenAnimationView& view = AddScreen<ScreenAnimationView>(upgrade, [](ScreenAnimationView& v) {
        // The view starts visible and taking input, so the test can set alpha to 0 by hand and get
        // a screen that is hidden but still interactable.
        v.hideByDefault = false;
        v.closeAnimations.items.push_back(FadeCurve(1.0f));
    });
    engine::ui::CanvasGroup& group = GroupOf(view);
    EXPECT_TRUE(group.interactable);
    group.alpha = 0.0f;
    // No frame runs after this call. If the 1 s close fade were played, the state would still be
    // Closing at the check below.
    service->CloseScreen(upgrade);
    EXPECT_FALSE(group.interactable);
    EXPECT_EQ(service->GetScreenState(upgrade), GNScreenState::Closed);
}

}  // namespace
}  // namespace Gannet::test
