/*
 * Keeps a toggle, its two faces and a saved setting in step. The toggle's listener writes each
 * flip to the setting, while Update polls the setting to catch changes made elsewhere; both redraw
 * through Show.
 */
#include "Client/Views/SettingToggleView.h"

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace Client {

void SettingToggleView::CheckAuthoring() const {
    engine::RequireSet("toggle", toggle);
    engine::RequireSet("onFace", onFace);
    engine::RequireSet("offFace", offFace);
}

void SettingToggleView::Init() {
    if (!Bound()) {
        throw std::logic_error(UnboundError());
    }
    Show(IsOn());
    _listener = toggle->onValueChanged.AddListener([this](bool on) {
        SetOn(on);
        Show(on);
    });
}

void SettingToggleView::Update() {
    // Bound is tested first because IsOn may read through the service.
    if (Bound() && toggle->isOn() != IsOn()) {
        Show(IsOn());
    }
}

void SettingToggleView::OnDestroy() {
    // A zero id means Init never subscribed, as when it threw.
    if (_listener != 0 && toggle) {
        toggle->onValueChanged.RemoveListener(_listener);
    }
}

void SettingToggleView::Show(bool on) {
    // Set without notifying, so that redrawing does not run the listener and write the setting
    // back.
    toggle->SetIsOnWithoutNotify(on);
    onFace->SetActive(on);
    offFace->SetActive(!on);
}

}  // namespace Client
