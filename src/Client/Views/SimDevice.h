#pragma once
// The phones whose safe areas the game can simulate on a desktop (--simulate-device NAME), so
// that the interface's fitting around notches can be checked without the phone.

#include <cstdint>
#include <string_view>

namespace Client {

enum class SimDevice : std::int32_t {
    None = 0,
    iPhoneX = 1,
    iPhoneXsMax = 2,
    Pixel3XL_LSL = 3,
    Pixel3XL_LSR = 4,
};

/// The device of this name: "None", "iPhoneX", "iPhoneXsMax", "Pixel3XL_LSL" or
/// "Pixel3XL_LSR" (exact case). Throws std::invalid_argument naming them for any other.
SimDevice ParseSimDevice(std::string_view name);

}  // namespace Client
