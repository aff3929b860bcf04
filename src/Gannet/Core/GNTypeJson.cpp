/*
 * Reads an identifier strictly: the shape and keys are checked before any text is taken, and each
 * mismatch throws engine::FieldError.
 */
#include "Gannet/Core/GNTypeJson.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Gannet {

namespace {

const char* const kExpected = R"(expected an identifier {"id": "...", "name": "..."} or null)";

std::string ReadText(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // Only a missing name gets this far, as the caller has already required the id key.
    if (it == object.end()) {
        return {};
    }
    if (!it->is_string()) {
        throw engine::FieldError(std::string("identifier \"") + key + "\": expected text");
    }
    return it->get<std::string>();
}

}  // namespace

GNType ReadGNTypeJson(const nlohmann::json& json) {
    if (json.is_null()) {
        return GNType(std::string(), "None");
    }
    if (!json.is_object()) {
        throw engine::FieldError(kExpected);
    }
    // Rejecting unknown keys means a misspelt "name" is reported rather than silently dropped.
    for (const auto& [key, value] : json.items()) {
        if (key != "id" && key != "name") {
            throw engine::FieldError("identifier: unknown key \"" + key + "\"; " + kExpected);
        }
    }
    // The key must be present, though its text may be empty to mean none.
    if (!json.contains("id")) {
        throw engine::FieldError(std::string("identifier: no \"id\"; ") + kExpected);
    }
    return GNType(ReadText(json, "id"), ReadText(json, "name"));
}

}  // namespace Gannet
