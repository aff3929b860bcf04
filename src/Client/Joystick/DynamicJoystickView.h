#pragma once
// The floating joystick whose base also follows the finger: a drag further than
// `moveThreshold` radii from the base's centre pulls the base along behind it.

#include "Client/Joystick/FloatingJoystickView.h"

namespace Client {

class DynamicJoystickView : public FloatingJoystickView {
    GN_TYPE(DynamicJoystickView, FloatingJoystickView)
public:
    static void DescribeFields(engine::FieldList<DynamicJoystickView>& fields) {
        JoystickView::DescribeFields(fields);
        fields.Field("moveThreshold", &DynamicJoystickView::moveThreshold);
    }

    /// In radii.
    float moveThreshold = 1.0f;

protected:
    /// Pushes moveThreshold into the service, then the floating initialisation.
    void Init() override;
    /// Nothing while the service is inactive. Otherwise moves the base toward the finger by
    /// what lies beyond the threshold, then the base HandleInput.
    void HandleInput(float magnitude, glm::vec2 normalized, glm::vec2 radius) override;
};

}  // namespace Client
