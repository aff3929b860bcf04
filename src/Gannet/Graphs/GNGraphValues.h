#pragma once
// The framework's identifiers in graphs: read from graph files in the form of GNTypeJson.h
// (the none identifier is what tasks read as "any"), and shown in task info texts.

#include "Engine/Graphs/Parameter.h"
#include "Gannet/Core/GNType.h"
#include "Gannet/Core/GNTypeJson.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <string>

namespace Gannet {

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
    if (!parameter.isBound()) {
        return parameter.value().Name();
    }
    // Appended rather than "$" + string: GCC 12 at -O3 takes the insertion in front for an
    // overflow (-Wstringop-overflow).
    std::string text = "$";
    text += parameter.variableName();
    return text;
}

}  // namespace Gannet
