#pragma once
// What the game's data records share in JSON. Identifiers (tags, templates) are written as
// scene files write them (GNTypeJson.h): {"id": "...", "name": "Items/Cash"}, or null for none;
// the id is what counts. Reading reports problems as Gannet::GNDataError, like the rest of an
// asset.

#include "Gannet/Core/GNConstants.h"
#include "Gannet/Core/GNType.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

/// The identifier `json` holds. Throws Gannet::GNDataError (".key: reason").
Gannet::GNType ReadDataIdentifier(const nlohmann::json& json, std::string_view key);

/// Reads `object[key]` into `value` when the key is there; else leaves `value` as it is.
template <std::derived_from<Gannet::GNType> T>
void ReadIdentifierKey(const nlohmann::json& object, std::string_view key, T& value) {
    const auto it = object.find(key);
    if (it != object.end()) {
        const Gannet::GNType read = ReadDataIdentifier(*it, key);
        value = T(read.Id(), read.Name());
    }
}

/// Reads `object[key]` into `count` when the key is there, as Gannet::GNReadKey does; a count
/// below 0 (a price, a payment) is a Gannet::GNDataError too.
void ReadCountKey(const nlohmann::json& object, std::string_view key, int& count);

/// null for an identifier that names nothing, else {"id", "name"}.
nlohmann::json WriteDataIdentifier(const Gannet::GNType& identifier);

/// An identifier that names nothing (an empty id), without drawing a random GUID as the
/// identifiers' default constructor does.
template <std::derived_from<Gannet::GNType> T>
T NoIdentifier() {
    return T(std::string(), std::string(Gannet::GNConstants::NONE));
}

/// An array of each record's ToJson(), in order.
template <class Record>
nlohmann::json WriteRecords(const std::vector<Record>& records) {
    nlohmann::json array = nlohmann::json::array();
    for (const Record& record : records) {
        array.push_back(record.ToJson());
    }
    return array;
}

}  // namespace Client
