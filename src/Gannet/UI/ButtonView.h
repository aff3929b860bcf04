#pragma once
// Turns clicks of the UI button on its object into the screen service's button event, then
// calls ButtonClick(), which game buttons override. The button's rectangle is registered
// under its identifier, so that it can be found (GetButton) and clicked by identifier. While
// held down an interactable button shrinks a little, as pressed buttons do.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/IGNUIService.h"

namespace engine::ui {
class RectTransform;
}

namespace Gannet {

class ButtonView : public GNView,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
    GN_TYPE(ButtonView, GNView)
public:
    ButtonView() = default;
    ButtonView(const ButtonView& other)
        : GNObject(other), IGNInjectable(other), GNView(other), button(other.button) {}

    GNButton button = GNNone<GNButton>();

    IGNUIService* uiService() const { return _uiService; }

    static void DescribeInjection(GNInjection<ButtonView>& injection) {
        injection.Method(&ButtonView::_InitializeButtonInternal);
    }
    static void DescribeFields(engine::FieldList<ButtonView>& fields) {
        DescribeButtonFields(fields);
    }

    /// Only the first call counts.
    void _InitializeButtonInternal(IGNUIService* uiController);
    /// Reports the press to the service, then runs ButtonClick().
    void OnButtonClick();

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

protected:
    template <class T>
    static void DescribeButtonFields(engine::FieldList<T>& fields) {
        fields.Field("button", &ButtonView::button);
    }

    void PreInit() override;
    void Init() override;
    void OnDestroy() override;

    /// What a press does beyond reporting it; nothing here.
    virtual void ButtonClick() {}

    engine::ui::Image* _image = nullptr;
    engine::ui::Button* _button = nullptr;

private:
    static constexpr float kPressedScale = 0.94f;

    IGNUIService* _uiService = nullptr;
    engine::ui::RectTransform* _registered = nullptr;
    engine::ui::ListenerId _clickListener = 0;
};

}  // namespace Gannet
