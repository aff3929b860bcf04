/*
 * Keeps the switch and the guidance setting in step both ways: the listener passes flips on to the
 * service, and Update picks up changes made elsewhere.
 */
#include "Client/Features/GuidanceModule/GuidanceToggleView.h"

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace Client {

void GuidanceToggleView::CheckAuthoring() const {
    engine::RequireSet("toggle", toggle);
    engine::RequireSet("onFace", onFace);
    engine::RequireSet("offFace", offFace);
}

void GuidanceToggleView::Init() {
    if (!_guidance) {
        throw std::logic_error("guidance switch: no GuidanceService is bound");
    }
    Show(_guidance->enabled());
    _listener = toggle->onValueChanged.AddListener([this](bool on) {
        _guidance->SetEnabled(on);
        Show(on);
    });
}

void GuidanceToggleView::Update() {
    if (_guidance && toggle->isOn() != _guidance->enabled()) {
        Show(_guidance->enabled());
    }
}

void GuidanceToggleView::OnDestroy() {
    // Zero means Init added no listener.
    if (_listener != 0 && toggle) {
        toggle->onValueChanged.RemoveListener(_listener);
    }
}

void GuidanceToggleView::Show(bool on) {
    // Setting the toggle without notice keeps the listener from running and saving the value
    // again.
    toggle->SetIsOnWithoutNotify(on);
    onFace->SetActive(on);
    offFace->SetActive(!on);
}

}  // namespace Client
