/*
 * Keeps the latest stick input in _input and derives the axis values from it. FormatInput and
 * HandleInput rewrite the stored vector, so SetInput has to come before them. Readers go through
 * Input, and snapping is worked out on each read without changing what is stored.
 */
#include "Client/Services/InputService.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Client {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// 1 or -1, or 0 for what is neither positive nor negative.
float SignOf(float value) {
    return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f;
}

// 0..180 degrees between `direction` and straight up; 0 for a (nearly) zero direction.
float DegreesFromUp(glm::vec2 direction) {
    const glm::vec2 up(0.0f, 1.0f);
    const float lengths = glm::length(direction) * glm::length(up);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN; hence the clamp.
    return std::acos(std::clamp(glm::dot(direction, up) / lengths, -1.0f, 1.0f)) *
           kDegreesPerRadian;
}

}  // namespace

float InputService::Horizontal() const {
    const float x = Input().x;
    return _snapX ? SnapFloat(x, Client::AxisOptions::Horizontal) : x;
}

float InputService::Vertical() const {
    const float y = Input().y;
    return _snapY ? SnapFloat(y, Client::AxisOptions::Vertical) : y;
}

void InputService::SetHandleRange(float value) {
    _handleRange = std::abs(value);
}

void InputService::SetDeadZone(float value) {
    _deadZone = std::abs(value);
}

glm::vec2 InputService::Input() const {
    return _isActive ? _input : glm::vec2(0.0f);
}

void InputService::SetMoveThreshold(float value) {
    _moveThreshold = std::abs(value);
}

void InputService::FormatInput() {
    // Reads through Input, so a call while inactive overwrites the stored value with zero.
    glm::vec2 input = Input();
    if (_axisOptions == Client::AxisOptions::Horizontal) {
        input.y = 0.0f;
    } else if (_axisOptions == Client::AxisOptions::Vertical) {
        input.x = 0.0f;
    }
    _input = input;
}

void InputService::HandleInput(float magnitude, glm::vec2 normalized) {
    // With a dead zone of 0.25, a magnitude of 0.25 gives zero, 0.6 leaves _input alone and 1.5
    // stores `normalized`.
    if (!_isActive || magnitude <= _deadZone) {
        _input = glm::vec2(0.0f);
    } else if (magnitude > 1.0f) {
        _input = normalized;
    }
}

float InputService::SnapFloat(float value, Client::AxisOptions snapAxis) const {
    if (value == 0.0f) {
        return value;
    }
    if (_axisOptions != Client::AxisOptions::Both) {
        return SignOf(value);
    }
    // The angle is the same for left and right, so SignOf supplies the side. Input (0.3, 0.9) is
    // about 18 degrees from up: horizontal snaps to 0, vertical to 1. At (0.5, 0.5) the angle is
    // 45 and both give 1.
    const float angle = DegreesFromUp(Input());
    if (snapAxis == Client::AxisOptions::Horizontal) {
        return angle < 22.5f || angle > 157.5f ? 0.0f : SignOf(value);
    }
    if (snapAxis == Client::AxisOptions::Vertical) {
        return angle > 67.5f && angle < 112.5f ? 0.0f : SignOf(value);
    }
    return value;
}

}  // namespace Client
