#pragma once
// The screen view that plays authored animations on its canvas group when its screen is shown
// or closed. Showing: alpha 1, then (when the screen was hidden, not interactable) the show
// animations, all at once, then the group takes input. Closing: the group stops taking input at
// once, then (unless alpha is 0 already) the close animations, then alpha 0. Each transition
// resets the other list's animations and stops the other transition, so the newer one wins.
// At the end of each it reports the screen shown or closed to the service.

#include "Engine/Core/Routines.h"
#include "Engine/UI/CanvasGroup.h"
#include "Gannet/UI/GNScreenView.h"
#include "Gannet/UI/IGNScreenAnimation.h"

#include <vector>

namespace Gannet {

class ScreenAnimationView : public GNScreenView {
    GN_TYPE(ScreenAnimationView, GNScreenView)
public:
    ScreenAnimationView() = default;
    ScreenAnimationView(const ScreenAnimationView& other)
        : GNObject(other),
          IGNInjectable(other),
          GNScreenView(other),
          hideByDefault(other.hideByDefault),
          showAnimations(other.showAnimations),
          closeAnimations(other.closeAnimations) {}

    bool hideByDefault = true;
    GNScreenAnimationList showAnimations;
    GNScreenAnimationList closeAnimations;

    static void DescribeFields(engine::FieldList<ScreenAnimationView>& fields) {
        DescribeScreenFields(fields);
        fields.Field("hideByDefault", &ScreenAnimationView::hideByDefault)
            .Field("showAnimations", &ScreenAnimationView::showAnimations)
            .Field("closeAnimations", &ScreenAnimationView::closeAnimations);
    }

protected:
    void PreInit() override;
    void Init() override;

    void OnShowScreen() override;
    void OnScreenShown() override {}
    void OnCloseScreen() override;
    void OnScreenClosed() override {}

    /// Resets the close animations and starts the show animations; the task completes when
    /// they all have.
    virtual GNTask OnShowAnimation();
    /// The same with the lists swapped.
    virtual GNTask OnCloseAnimation();

private:
    static engine::Routine ShowSequence(ScreenAnimationView* view);
    static engine::Routine CloseSequence(ScreenAnimationView* view);
    GNTask Play(GNScreenAnimationList& start, GNScreenAnimationList& reset);
    void StartSequence(engine::Routine sequence);

    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    std::vector<GNTask> _tasks;
    engine::RoutineHandle _sequence;
};

}  // namespace Gannet
