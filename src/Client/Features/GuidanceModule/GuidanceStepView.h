#pragma once
// The HUD's line for the first-session step under way: its text on a panel at the top of the
// screen, hidden once every step is done or while guidance is off.

#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNView.h"

namespace engine {
class GameObject;
}

namespace Client {

class GuidanceStepView : public Gannet::GNView {
    GN_TYPE(GuidanceStepView, Gannet::GNView)
public:
    engine::GameObject* panel = nullptr;
    engine::ui::Text* label = nullptr;

    static void DescribeInjection(Gannet::GNInjection<GuidanceStepView>& injection) {
        injection.Field(&GuidanceStepView::_guidance);
    }
    static void DescribeFields(engine::FieldList<GuidanceStepView>& fields) {
        fields.Field("panel", &GuidanceStepView::panel).Field("label", &GuidanceStepView::label);
    }
    /// The panel and the label are set.
    void CheckAuthoring() const override;

protected:
    /// Throws std::logic_error without a GuidanceService; the engine's error log reports it.
    void Init() override;
    void Update() override;

private:
    GuidanceService* _guidance = nullptr;
};

}  // namespace Client
