#pragma once
// The plain screen view: showing its screen makes its canvas group visible and interactive at
// once, closing it hides it at once; each then reports the screen shown or closed to the
// service. Without a canvas group it ignores both.

#include "Engine/UI/CanvasGroup.h"
#include "Gannet/UI/GNScreenView.h"

namespace Gannet {

class ScreenView : public GNScreenView {
    GN_TYPE(ScreenView, GNScreenView)
public:
    ScreenView() = default;
    ScreenView(const ScreenView& other)
        : GNObject(other), IGNInjectable(other), GNScreenView(other) {}

    static void DescribeFields(engine::FieldList<ScreenView>& fields) {
        DescribeScreenFields(fields);
    }

protected:
    void PreInit() override;

    void OnShowScreen() override;
    void OnScreenShown() override {}
    void OnCloseScreen() override;
    void OnScreenClosed() override {}

    /// Alpha 1 or 0; takes input and blocks pointers exactly when `interactive`.
    void SetVisible(bool visible, bool interactive);

    engine::ui::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Gannet
