/*
 * Finds the canvas group in PreInit; the show and close handlers go through SetVisible and call
 * back only when there is a group.
 */
#include "Gannet/UI/ScreenView.h"

#include "Engine/Scene/GameObject.h"

namespace Gannet {

void ScreenView::PreInit() {
    GNScreenView::PreInit();
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
}

void ScreenView::OnShowScreen() {
    if (_canvasGroup) {
        SetVisible(true, true);
        // Comes last, so whoever reacts to the callback finds the group already visible.
        ScreenShownCallback();
    }
}

void ScreenView::OnCloseScreen() {
    if (_canvasGroup) {
        SetVisible(false, false);
        ScreenClosedCallback();
    }
}

void ScreenView::SetVisible(bool visible, bool interactive) {
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->alpha = visible ? 1.0f : 0.0f;
    _canvasGroup->interactable = interactive;
    _canvasGroup->blocksRaycasts = interactive;
}

}  // namespace Gannet
