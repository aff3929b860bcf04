#pragma once
// The HUD's guidance switch: on while guidance shows. Each flip shows or hides guidance at once
// and saves the choice; the lit signpost shows while on, the crossed-out one while off.

#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Views/SettingToggleView.h"

namespace Client {

class GuidanceToggleView : public SettingToggleView {
    GN_TYPE(GuidanceToggleView, SettingToggleView)
public:
    static void DescribeInjection(Gannet::GNInjection<GuidanceToggleView>& injection) {
        injection.Field(&GuidanceToggleView::_guidance);
    }
    static void DescribeFields(engine::FieldList<GuidanceToggleView>& fields) {
        DescribeSwitchFields(fields);
    }

protected:
    bool Bound() const override { return _guidance != nullptr; }
    const char* UnboundError() const override {
        return "guidance switch: no GuidanceService is bound";
    }
    bool IsOn() const override { return _guidance->enabled(); }
    void SetOn(bool on) override { _guidance->SetEnabled(on); }

private:
    GuidanceService* _guidance = nullptr;
};

}  // namespace Client
