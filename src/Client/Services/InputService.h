#pragma once
// The one input service of the game (see IInputService.h). Made and bound by the context root;
// the joystick views push their settings into it when they initialise, the last one winning.

#include "Client/Services/IInputService.h"

namespace Client {

class InputService : public virtual IInputService {
    GN_TYPE(InputService, IInputService)
public:
    bool IsActive() const override { return _isActive; }
    float Horizontal() const override;
    float Vertical() const override;
    glm::vec2 Direction() const override { return {Horizontal(), Vertical()}; }

    float HandleRange() const override { return _handleRange; }
    void SetHandleRange(float value) override;
    float DeadZone() const override { return _deadZone; }
    void SetDeadZone(float value) override;
    Client::AxisOptions AxisOptions() const override { return _axisOptions; }
    void SetAxisOptions(Client::AxisOptions value) override { _axisOptions = value; }
    bool SnapX() const override { return _snapX; }
    void SetSnapX(bool value) override { _snapX = value; }
    bool SnapY() const override { return _snapY; }
    void SetSnapY(bool value) override { _snapY = value; }

    glm::vec2 Input() const override;
    void SetInput(glm::vec2 value) override { _input = value; }
    float MoveThreshold() const override { return _moveThreshold; }
    void SetMoveThreshold(float value) override;

    void FormatInput() override;
    void HandleInput(float magnitude, glm::vec2 normalized) override;
    void SetActive(bool value) override { _isActive = value; }

private:
    // -1, 0 or 1 for one component of the input. With both axes in use the choice depends on
    // the input's angle from straight up, so that both snapped axes give one of eight
    // 45-degree sectors.
    float SnapFloat(float value, Client::AxisOptions snapAxis) const;

    bool _isActive = true;
    float _handleRange = 0.0f;
    float _deadZone = 0.0f;
    float _moveThreshold = 0.0f;
    bool _snapX = false;
    bool _snapY = false;
    Client::AxisOptions _axisOptions = Client::AxisOptions::Both;
    glm::vec2 _input{0.0f, 0.0f};
};

}  // namespace Client
