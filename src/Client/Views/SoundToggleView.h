#pragma once
// The HUD's sound switch: on while the game is heard. Each flip mutes or unmutes at once and
// saves the choice; the speaker face with waves shows while on, the crossed-out one while off.

#include "Client/Services/SoundService.h"
#include "Client/Views/SettingToggleView.h"

namespace Client {

class SoundToggleView : public SettingToggleView {
    GN_TYPE(SoundToggleView, SettingToggleView)
public:
    static void DescribeInjection(Gannet::GNInjection<SoundToggleView>& injection) {
        injection.Field(&SoundToggleView::_soundService);
    }
    static void DescribeFields(engine::FieldList<SoundToggleView>& fields) {
        DescribeSwitchFields(fields);
    }

protected:
    bool Bound() const override { return _soundService != nullptr; }
    const char* UnboundError() const override { return "sound switch: no SoundService is bound"; }
    bool IsOn() const override { return !_soundService->muted(); }
    void SetOn(bool on) override { _soundService->SetMuted(!on); }

private:
    SoundService* _soundService = nullptr;
};

}  // namespace Client
