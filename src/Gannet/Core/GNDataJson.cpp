/*
 * Checks the keys of records and builds the error text for data assets. Errors start at the value
 * that failed, and each enclosing level catches them and puts its own step in front, so no reader
 * needs to know where it sits in the asset.
 */
#include "Gannet/Core/GNDataJson.h"

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <algorithm>

namespace Gannet::detail {

void ThrowWrongKind(const nlohmann::json& json, std::string_view expected) {
    throw GNDataError(": expected " + std::string(expected) + ", got " +
                      std::string(engine::JsonKindName(json)));
}

// A text ": expected a string, got a number" becomes "._id: expected..." at the key, then
// "[3]._id: expected..." at the array item.
void ThrowBelow(const std::string& path, const GNDataError& error) {
    throw GNDataError(path + error.what());
}

}  // namespace Gannet::detail

namespace Gannet {

namespace {

bool Contains(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckKeys(const nlohmann::json& json, std::initializer_list<std::string_view> known,
               std::initializer_list<std::string_view> alsoKnown) {
    if (!json.is_object()) {
        detail::ThrowWrongKind(json, "an object");
    }
    for (const auto& [key, value] : json.items()) {
        if (!Contains(known, key) && !Contains(alsoKnown, key)) {
            throw GNDataError("." + engine::Excerpt(key) + ": unknown key");
        }
    }
}

}  // namespace

void GNCheckRecord(const nlohmann::json& json, std::initializer_list<std::string_view> known) {
    CheckKeys(json, known, {});
}

GNTypeContainer GNReadTypeContainer(const nlohmann::json& json,
                                    std::initializer_list<std::string_view> ownKeys) {
    // The caller's own keys are only let through here, not read. Absent names or ids stay empty.
    CheckKeys(json, {"_name", "_id"}, ownKeys);
    std::string name;
    std::string id;
    GNReadKey(json, "_name", name);
    GNReadKey(json, "_id", id);
    return GNTypeContainer(std::move(name), std::move(id));
}

}  // namespace Gannet
