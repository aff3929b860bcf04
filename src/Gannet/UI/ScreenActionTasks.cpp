/*
 * Each action reads its parameters as it runs, makes one call on the stored service and ends with
 * success, even when the service ignores the request.
 */
#include "Gannet/UI/ScreenActionTasks.h"

namespace Gannet {

void ShowScreenActionTask::OnExecute() {
    _uiService->ShowScreen(_screen.value());
    EndAction(true);
}

void CloseScreenActionTask::OnExecute() {
    _uiService->CloseScreen(_screen.value());
    EndAction(true);
}

void ButtonClickActionTask::OnExecute() {
    _uiService->ButtonClickCallback(Button.value());
    EndAction(true);
}

void ToggleClickActionTask::OnExecute() {
    _uiService->ToggleClickCallback(Toggle.value(), Value.value());
    EndAction(true);
}

}  // namespace Gannet
