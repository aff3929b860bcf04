#pragma once
// The player's stick input as game logic reads it. The on-screen joystick (and the keyboard)
// write it; the player movement system reads Horizontal, Vertical and Direction once a frame.
// Values are in joystick radii: a finger on the rim of the stick's base gives length 1. The
// service holds only the latest input and is never reset per frame. Bound in the container as
// IInputService; it is not injectable. Main thread only.

#include "Client/Joystick/AxisOptions.h"
#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

#include <glm/vec2.hpp>

namespace Client {

class IInputService : public virtual Gannet::GNObject {
    GN_TYPE(IInputService, Gannet::GNObject)
public:
    /// While false the service reads zero input and rejects new input. True at first.
    virtual bool IsActive() const = 0;
    /// Input().x, snapped to -1, 0 or 1 when SnapX is on.
    virtual float Horizontal() const = 0;
    /// Input().y, snapped to -1, 0 or 1 when SnapY is on.
    virtual float Vertical() const = 0;
    /// (Horizontal(), Vertical()).
    virtual glm::vec2 Direction() const = 0;

    /// How far the knob image travels, as a fraction of the base's radius. Stored as the
    /// absolute value.
    virtual float HandleRange() const = 0;
    virtual void SetHandleRange(float value) = 0;
    /// Input lengths at or below it count as none. Stored as the absolute value.
    virtual float DeadZone() const = 0;
    virtual void SetDeadZone(float value) = 0;
    virtual Client::AxisOptions AxisOptions() const = 0;
    virtual void SetAxisOptions(Client::AxisOptions value) = 0;
    virtual bool SnapX() const = 0;
    virtual void SetSnapX(bool value) = 0;
    virtual bool SnapY() const = 0;
    virtual void SetSnapY(bool value) = 0;

    /// The stored input while active, else zero (the stored value is kept).
    virtual glm::vec2 Input() const = 0;
    /// Stores `value` as it is, active or not.
    virtual void SetInput(glm::vec2 value) = 0;
    /// Input length beyond which a dynamic joystick's base follows the finger. Stored as the
    /// absolute value.
    virtual float MoveThreshold() const = 0;
    virtual void SetMoveThreshold(float value) = 0;

    /// Stores Input() with the axis that AxisOptions leaves out set to 0.
    virtual void FormatInput() = 0;
    /// Settles the stored input for a stick pushed `magnitude` radii along the unit vector
    /// `normalized`: zero when inactive or within the dead zone, `normalized` beyond the rim,
    /// else the stored input as it is.
    virtual void HandleInput(float magnitude, glm::vec2 normalized) = 0;
    virtual void SetActive(bool value) = 0;
};

}  // namespace Client
