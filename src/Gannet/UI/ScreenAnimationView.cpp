/*
 * Show and close requests each start a coroutine that switches the canvas group's input, plays one
 * list of animations and polls their joint task once a frame before reporting back. PreInit has to
 * fetch the canvas group before Init or a sequence uses it; without one, a sequence ends at once
 * and reports nothing.
 */
#include "Gannet/UI/ScreenAnimationView.h"

#include "Engine/Scene/GameObject.h"

namespace Gannet {

void ScreenAnimationView::PreInit() {
    GNScreenView::PreInit();
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
}

void ScreenAnimationView::Init() {
    GNScreenView::Init();
    if (_canvasGroup) {
        _canvasGroup->alpha = hideByDefault ? 0.0f : 1.0f;
        _canvasGroup->interactable = !hideByDefault;
        _canvasGroup->blocksRaycasts = !hideByDefault;
    }
}

void ScreenAnimationView::OnShowScreen() {
    StartSequence(ShowSequence(this));
}

void ScreenAnimationView::OnCloseScreen() {
    StartSequence(CloseSequence(this));
}

GNTask ScreenAnimationView::OnShowAnimation() {
    return Play(showAnimations, closeAnimations);
}

GNTask ScreenAnimationView::OnCloseAnimation() {
    return Play(closeAnimations, showAnimations);
}

GNTask ScreenAnimationView::Play(GNScreenAnimationList& start, GNScreenAnimationList& reset) {
    // Reset comes before the start: a curve of the other list would otherwise keep writing to the
    // same target, and a reset tween jumps to its end, which must happen before a new move reads
    // its start position.
    for (const auto& animation : reset.items) {
        animation->Reset();
    }
    _tasks.clear();
    for (const auto& animation : start.items) {
        _tasks.push_back(animation->DoAction(*_canvasGroup));
    }
    return GNTask::WhenAll(_tasks);
}

void ScreenAnimationView::StartSequence(engine::Routine sequence) {
    // A stopped sequence never reaches its callback, so an interrupted show does not report the
    // screen as shown.
    routines().Stop(_sequence);
    _sequence = routines().Start(std::move(sequence), static_cast<const engine::Component*>(this));
}

engine::Routine ScreenAnimationView::ShowSequence(ScreenAnimationView* view) {
    engine::ui::CanvasGroup* group = view->_canvasGroup;
    if (!group) {
        co_return;
    }
    group->alpha = 1.0f;
    // A show sets this flag only at its end, so one cut short by a close plays its animations
    // again next time, while a repeated show of an open screen goes straight to the callback.
    if (!group->interactable) {
        const GNTask animations = view->OnShowAnimation();
        while (!animations.IsCompleted()) {
            co_await engine::NextFrame{};
        }
    }
    group->interactable = true;
    group->blocksRaycasts = true;
    view->ScreenShownCallback();
}

engine::Routine ScreenAnimationView::CloseSequence(ScreenAnimationView* view) {
    engine::ui::CanvasGroup* group = view->_canvasGroup;
    if (!group) {
        co_return;
    }
    group->interactable = false;
    group->blocksRaycasts = false;
    if (group->alpha != 0.0f) {
        const GNTask animations = view->OnCloseAnimation();
        while (!animations.IsCompleted()) {
            co_await engine::NextFrame{};
        }
    }
    group->alpha = 0.0f;
    view->ScreenClosedCallback();
}

}  // namespace Gannet
