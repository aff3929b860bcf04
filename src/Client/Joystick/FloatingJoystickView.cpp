/*
 * Shows, moves and hides the joystick's base around the inherited drag handling, which does the
 * measuring.
 */
#include "Client/Joystick/FloatingJoystickView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Client {

void FloatingJoystickView::Init() {
    JoystickView::Init();
    // Comes after the base Init, which throws when the background is not set, so the pointer is
    // good here.
    SetBackgroundShown(false);
}

void FloatingJoystickView::PointerDownReaction(const engine::ui::PointerEventData& data) {
    if (!inputService->IsActive()) {
        return;
    }
    // The base moves before the drag is measured, so the offset is taken from its new centre.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(data.position));
    if (!noGraphicMode) {
        SetBackgroundShown(true);
    }
    DragReaction(data);
}

void FloatingJoystickView::DragReaction(const engine::ui::PointerEventData& data) {
    // Covers a finger that went down while the service was inactive: the base then appears where
    // it last stood.
    if (inputService->IsActive() && !background->gameObject().activeSelf() && !noGraphicMode) {
        SetBackgroundShown(true);
    }
    JoystickView::DragReaction(data);
}

void FloatingJoystickView::PointerUpReaction(const engine::ui::PointerEventData& data) {
    SetBackgroundShown(false);
    JoystickView::PointerUpReaction(data);
}

void FloatingJoystickView::SetBackgroundShown(bool shown) {
    background->gameObject().SetActive(shown);
}

}  // namespace Client
