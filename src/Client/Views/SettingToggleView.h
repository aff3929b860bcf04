#pragma once
// A HUD switch bound to one saved on/off setting: it starts from the setting, each flip changes
// the setting at once, and it follows a change made elsewhere (the console). `onFace` shows
// while on, `offFace` while off. A switch names its setting by overriding IsOn and SetOn.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiEvent.h"
#include "Gannet/Core/GNView.h"

namespace engine {
class GameObject;
}

namespace Client {

class SettingToggleView : public Gannet::GNView {
    GN_TYPE(SettingToggleView, Gannet::GNView)
public:
    engine::ui::Toggle* toggle = nullptr;
    engine::GameObject* onFace = nullptr;
    engine::GameObject* offFace = nullptr;

    /// The fields every switch authors, for a switch's DescribeFields.
    template <class Switch>
    static void DescribeSwitchFields(engine::FieldList<Switch>& fields) {
        fields.Field("toggle", &SettingToggleView::toggle)
            .Field("onFace", &SettingToggleView::onFace)
            .Field("offFace", &SettingToggleView::offFace);
    }
    /// The toggle and both faces are set.
    void CheckAuthoring() const override;

protected:
    /// Throws std::logic_error when the setting's service is not bound (see Bound); the
    /// engine's error log reports it.
    void Init() override;
    void Update() override;
    void OnDestroy() override;

    /// Whether the service that keeps the setting was injected.
    virtual bool Bound() const = 0;
    /// The error when it is not ("sound switch: no SoundService is bound").
    virtual const char* UnboundError() const = 0;
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;

private:
    void Show(bool on);

    engine::ui::ListenerId _listener = 0;
};

}  // namespace Client
