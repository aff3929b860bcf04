#pragma once
// How graph files write the framework's identifiers (GNEvent, GNScene, GNScreen, GNButton,
// GNToggle), and how task info texts show them.
//
// An identifier is written by id, with its display name alongside for people reading the file:
//     {"id": "4525641c-9f56-4603-a65e-e6718daf859c", "name": "Levels/Level 1"}
// The id is what counts (identifiers are equal by id), so renaming an identifier in its database
// does not break a graph. "name" may be left out. null, or an empty id, is the none identifier
// (IsNone), which tasks read as "any".

#include "Engine/Graphs/Parameter.h"
#include "Gannet/Core/GNType.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <string>

namespace Gannet {

/// The id and name of `json` as above. Throws engine::FieldError for any other form.
GNType ReadGNTypeJson(const nlohmann::json& json);

/// `json` read as an identifier of kind T.
template <std::derived_from<GNType> T>
T ReadGNType(const nlohmann::json& json) {
    GNType type = ReadGNTypeJson(json);
    return T(type.Id(), type.Name());
}

/// The none identifier of kind T: an empty id, named "None".
template <std::derived_from<GNType> T>
T GNNone() {
    return T(std::string(), "None");
}

/// For info texts: "$variable" when the parameter is bound, else the identifier's name.
template <std::derived_from<GNType> T>
std::string GNParameterText(const engine::graphs::Parameter<T>& parameter) {
    return parameter.isBound() ? "$" + std::string(parameter.variableName())
                               : parameter.value().Name();
}

}  // namespace Gannet
