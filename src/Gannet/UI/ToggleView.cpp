/*
 * Looks up the toggle in PreInit, listens to it from Init on, and hands each change to the
 * service, if one is set, before the subclass hook.
 */
#include "Gannet/UI/ToggleView.h"

#include "Engine/Scene/GameObject.h"

namespace Gannet {

void ToggleView::OnToggleClick(bool value) {
    if (_uiCallbacks) {
        _uiCallbacks->ToggleClickCallback(toggle, value);
    }
    ToggleClick(value);
}

void ToggleView::PreInit() {
    GNView::PreInit();
    _toggle = gameObject().GetComponent<engine::ui::Toggle>();
}

void ToggleView::Init() {
    GNView::Init();
    if (_toggle) {
        _valueListener =
            _toggle->onValueChanged.AddListener([this](bool value) { OnToggleClick(value); });
    }
}

void ToggleView::OnDestroy() {
    // The listener captures this view; id 0 means none was added.
    if (_toggle && _valueListener != 0) {
        _toggle->onValueChanged.RemoveListener(_valueListener);
    }
}

}  // namespace Gannet
