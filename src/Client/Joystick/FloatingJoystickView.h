#pragma once
// The joystick whose base appears where the finger touches down and hides when it lifts. While
// the input service is inactive new touches are ignored.

#include "Client/Joystick/JoystickView.h"

namespace Client {

class FloatingJoystickView : public JoystickView {
    GN_TYPE(FloatingJoystickView, JoystickView)
public:
    static void DescribeFields(engine::FieldList<FloatingJoystickView>& fields) {
        JoystickView::DescribeFields(fields);
    }

protected:
    /// The base initialisation, then the base hidden.
    void Init() override;
    /// Moves the base under the finger and shows it (unless noGraphicMode), then drags.
    void PointerDownReaction(const engine::ui::PointerEventData& data) override;
    /// Shows a hidden base (unless noGraphicMode) while the service is active, then drags.
    void DragReaction(const engine::ui::PointerEventData& data) override;
    /// Hides the base, then lets go.
    void PointerUpReaction(const engine::ui::PointerEventData& data) override;

private:
    void SetBackgroundShown(bool shown);
};

}  // namespace Client
