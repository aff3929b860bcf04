#pragma once
// The joystick that stays where it is laid out: the base view's behaviour as it is.

#include "Client/Joystick/JoystickView.h"

namespace Client {

class FixedJoystickView : public JoystickView {
    GN_TYPE(FixedJoystickView, JoystickView)
public:
    static void DescribeFields(engine::FieldList<FixedJoystickView>& fields) {
        JoystickView::DescribeFields(fields);
    }
};

}  // namespace Client
