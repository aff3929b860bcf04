/*
 * Reads an owner's variable overrides, checking only that the JSON is an object or null.
 */
#include "Engine/Graphs/VariableOverrides.h"

#include "Engine/Assets/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<graphs::VariableOverrides>::Read(graphs::VariableOverrides& value,
                                                 const nlohmann::json& json, ReferenceResolver&) {
    if (json.is_null()) {
        value.values.reset();
        return;
    }
    if (!json.is_object()) {
        throw FieldError(
            fmt::format("expected an object of variable values, got {}", JsonKindName(json)));
    }
    // Copies the JSON, so the values do not depend on the lifetime of the parsed document.
    value.values = std::make_shared<const nlohmann::json>(json);
}

}  // namespace engine
