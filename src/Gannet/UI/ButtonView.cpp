/*
 * Ties a button widget to the screen service: injection registers its rectangle under the button's
 * identifier, Init subscribes to the widget's click event, and OnDestroy undoes both. A click goes
 * to the service first and then to the ButtonClick hook, which runs even when no service was
 * injected.
 */
#include "Gannet/UI/ButtonView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Gannet {

void ButtonView::_InitializeButtonInternal(IGNUIService* uiController) {
    if (_uiService || !uiController) {
        return;
    }
    _uiService = uiController;
    if (auto* rectangle = gameObject().GetComponent<engine::ui::RectTransform>()) {
        // Stays null when the object has no rectangle, and OnDestroy then skips Unregister.
        _registered = rectangle;
        _uiService->Register(button, *rectangle);
    }
}

void ButtonView::OnButtonClick() {
    if (_uiService) {
        _uiService->ButtonClickCallback(button);
    }
    ButtonClick();
}

void ButtonView::OnPointerDown(const engine::ui::PointerEventData& /*data*/) {
    if (_button && _button->IsInteractable()) {
        transform().SetLocalScale(glm::vec3(kPressedScale, kPressedScale, 1.0f));
    }
}

void ButtonView::OnPointerUp(const engine::ui::PointerEventData& /*data*/) {
    // Does not ask whether the button is interactable, so one disabled while held still returns to
    // full size.
    transform().SetLocalScale(glm::vec3(1.0f));
}

void ButtonView::PreInit() {
    GNView::PreInit();
    _image = gameObject().GetComponent<engine::ui::Image>();
    _button = gameObject().GetComponent<engine::ui::Button>();
}

void ButtonView::Init() {
    GNView::Init();
    if (_button) {
        // The handler captures this, so OnDestroy must remove it; the id 0 stands for no listener.
        _clickListener = _button->onClick.AddListener([this] { OnButtonClick(); });
    }
}

void ButtonView::OnDestroy() {
    if (_uiService && _registered) {
        _uiService->Unregister(button, *_registered);
    }
    if (_button && _clickListener != 0) {
        _button->onClick.RemoveListener(_clickListener);
    }
}

}  // namespace Gannet
