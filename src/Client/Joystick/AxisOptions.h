#pragma once
// Which axes of the virtual joystick count, and so which snapping rule applies. Authored by
// number in scene files.

#include <cstdint>

namespace Client {

enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

}  // namespace Client
