#pragma once
// Constants shared by the framework's identifiers.

#include "Gannet/Core/GNGuid.h"

#include <string_view>

namespace Gannet {

struct GNConstants {
    /// The all-zero GUID.
    static constexpr GNGuid EmptyGUID{};
    /// EmptyGUID's text form.
    static constexpr std::string_view EmptyGUIDString = "00000000-0000-0000-0000-000000000000";
    /// The name of an identifier that names nothing.
    static constexpr std::string_view NONE = "None";
};

}  // namespace Gannet
