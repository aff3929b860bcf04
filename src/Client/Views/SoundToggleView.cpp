/*
 * Shows the sound service's muted flag as a switch, inverted both ways: muted reads as off, and a
 * flip to on calls SetMuted(false). The listener captures this, so OnDestroy removes it.
 */
#include "Client/Views/SoundToggleView.h"

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace Client {

void SoundToggleView::CheckAuthoring() const {
    engine::RequireSet("toggle", toggle);
    engine::RequireSet("onFace", onFace);
    engine::RequireSet("offFace", offFace);
}

void SoundToggleView::Init() {
    if (!_soundService) {
        throw std::logic_error("sound switch: no SoundService is bound");
    }
    const bool soundOn = !_soundService->muted();
    // Set without notifying; the listener is also added later, so showing the starting value never
    // calls SetMuted.
    toggle->SetIsOnWithoutNotify(soundOn);
    Show(soundOn);
    _listener = toggle->onValueChanged.AddListener([this](bool on) {
        _soundService->SetMuted(!on);
        Show(on);
    });
}

void SoundToggleView::OnDestroy() {
    if (_listener != 0 && toggle) {
        toggle->onValueChanged.RemoveListener(_listener);
    }
}

void SoundToggleView::Show(bool soundOn) {
    onFace->SetActive(soundOn);
    offFace->SetActive(!soundOn);
}

}  // namespace Client
