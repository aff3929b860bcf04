#pragma once
// Turns value changes of the UI toggle on its object into the screen service's toggle event,
// then calls ToggleClick(value), which game toggles override. Toggles are not registered.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Toggle.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/IGNUIService.h"

namespace Gannet {

class ToggleView : public GNView {
    GN_TYPE(ToggleView, GNView)
public:
    ToggleView() = default;
    ToggleView(const ToggleView& other)
        : GNObject(other), IGNInjectable(other), GNView(other), toggle(other.toggle) {}

    GNToggle toggle = GNNone<GNToggle>();

    IGNUIService* uiService() const { return _uiService; }
    IGNUIService* uiCallbacks() const { return _uiCallbacks; }
    void SetUiService(IGNUIService* service) { _uiService = service; }
    void SetUiCallbacks(IGNUIService* service) { _uiCallbacks = service; }

    static void DescribeInjection(GNInjection<ToggleView>& injection) {
        injection.Property(&ToggleView::SetUiService).Property(&ToggleView::SetUiCallbacks);
    }
    static void DescribeFields(engine::FieldList<ToggleView>& fields) {
        fields.Field("toggle", &ToggleView::toggle);
    }

    /// Reports the new value through uiCallbacks, then runs ToggleClick(value).
    void OnToggleClick(bool value);

protected:
    void PreInit() override;
    void Init() override;
    void OnDestroy() override;

    /// What a change does beyond reporting it; nothing here.
    virtual void ToggleClick(bool /*value*/) {}

    engine::ui::Toggle* _toggle = nullptr;

private:
    IGNUIService* _uiService = nullptr;
    IGNUIService* _uiCallbacks = nullptr;
    engine::ui::ListenerId _valueListener = 0;
};

}  // namespace Gannet
