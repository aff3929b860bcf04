/*
 * Screen conditions only describe themselves here, while the click conditions subscribe to a
 * service event in Init, yield true when the widget matches, and unsubscribe on destruction.
 */
#include "Gannet/UI/ScreenConditionTasks.h"

namespace Gannet {

std::string ScreenStateConditionTask::info() const {
    return GNParameterText(_screen) + " Screen is " + GNScreenStateName(_state);
}

ButtonClickedScreenConditionTask::~ButtonClickedScreenConditionTask() {
    // The handler captures this, so it must not outlive the task. A listener of 0 means Init never
    // subscribed, and _uiService may then be null.
    if (_listener != 0) {
        _uiService->OnButtonClick().Remove(_listener);
    }
}

void ButtonClickedScreenConditionTask::Init(IGNContainer* container) {
    _uiService = &IGNUIService::From(container);
    _listener = _uiService->OnButtonClick().Add([this](const GNButton& pressed) {
        if (pressed == Button.value()) {
            YieldTrue();
        }
    });
}

ToggleClickedScreenConditionTask::~ToggleClickedScreenConditionTask() {
    if (_listener != 0) {
        _uiService->OnToggleClick().Remove(_listener);
    }
}

void ToggleClickedScreenConditionTask::Init(IGNContainer* container) {
    _uiService = &IGNUIService::From(container);
    _listener = _uiService->OnToggleClick().Add([this](const GNToggle& changed, bool) {
        // Toggle is read at each event, so a later change of the parameter takes effect.
        if (changed == Toggle.value()) {
            YieldTrue();
        }
    });
}

}  // namespace Gannet
