#pragma once
// The HUD's sound switch: a toggle that is on while the game is heard. It starts from the saved
// setting, and each flip mutes or unmutes at once and saves the choice; the speaker face with
// waves shows while on, the crossed-out one while off.

#include "Client/Services/SoundService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiEvent.h"
#include "Gannet/Core/GNView.h"

namespace engine {
class GameObject;
}

namespace Client {

class SoundToggleView : public Gannet::GNView {
    GN_TYPE(SoundToggleView, Gannet::GNView)
public:
    engine::ui::Toggle* toggle = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    static void DescribeInjection(Gannet::GNInjection<SoundToggleView>& injection) {
        injection.Field(&SoundToggleView::_soundService);
    }
    static void DescribeFields(engine::FieldList<SoundToggleView>& fields) {
        fields.Field("toggle", &SoundToggleView::toggle)
            .Field("onFace", &SoundToggleView::onFace)
            .Field("offFace", &SoundToggleView::offFace);
    }
    /// The toggle and both faces are set.
    void CheckAuthoring() const override;

protected:
    /// Throws std::logic_error without a SoundService; the engine's error log reports it.
    void Init() override;
    void OnDestroy() override;

private:
    void Show(bool soundOn);

    SoundService* _soundService = nullptr;
    engine::ui::ListenerId _listener = 0;
};

}  // namespace Client
