/*
 * Turns a device name into its enum value by scanning a fixed table, and throws for a name the
 * table lacks.
 */
#include "Client/Views/SimDevice.h"

#include "Engine/Core/Excerpt.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Client {

namespace {

// The size is part of the type: a sixth entry does not compile until the 5 is raised.
constexpr std::array<std::pair<std::string_view, SimDevice>, 5> kNames{{
    {"None", SimDevice::None},
    {"iPhoneX", SimDevice::iPhoneX},
    {"iPhoneXsMax", SimDevice::iPhoneXsMax},
    {"Pixel3XL_LSL", SimDevice::Pixel3XL_LSL},
    {"Pixel3XL_LSR", SimDevice::Pixel3XL_LSR},
}};

}  // namespace

SimDevice ParseSimDevice(std::string_view name) {
    for (const auto& [known, device] : kNames) {
        if (name == known) {
            return device;
        }
    }
    // This list is written by hand, so a name added to kNames has to be added here too.
    throw std::invalid_argument("unknown device '" + engine::Excerpt(name) +
                                "': expected iPhoneX, iPhoneXsMax, Pixel3XL_LSL, "
                                "Pixel3XL_LSR or None");
}

}  // namespace Client
