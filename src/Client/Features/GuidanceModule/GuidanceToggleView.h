#pragma once
// The HUD's guidance switch: a toggle that is on while guidance shows. It starts from the saved
// setting, and each flip shows or hides guidance at once and saves the choice; the lit signpost
// shows while on, the crossed-out one while off.

#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiEvent.h"
#include "Gannet/Core/GNView.h"

namespace engine {
class GameObject;
}

namespace Client {

class GuidanceToggleView : public Gannet::GNView {
    GN_TYPE(GuidanceToggleView, Gannet::GNView)
public:
    engine::ui::Toggle* toggle = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    static void DescribeInjection(Gannet::GNInjection<GuidanceToggleView>& injection) {
        injection.Field(&GuidanceToggleView::_guidance);
    }
    static void DescribeFields(engine::FieldList<GuidanceToggleView>& fields) {
        fields.Field("toggle", &GuidanceToggleView::toggle)
            .Field("onFace", &GuidanceToggleView::onFace)
            .Field("offFace", &GuidanceToggleView::offFace);
    }
    /// The toggle and both faces are set.
    void CheckAuthoring() const override;

protected:
    /// Throws std::logic_error without a GuidanceService; the engine's error log reports it.
    void Init() override;
    /// Follows the setting when it changes elsewhere (the console).
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool on);

    GuidanceService* _guidance = nullptr;
    engine::ui::ListenerId _listener = 0;
};

}  // namespace Client
