/*
 * Converts the identifiers and counts of data records between JSON and C++ values, with errors
 * that begin with the key at fault. A record's from_json reaches ReadDataIdentifier through the
 * header's ReadIdentifierKey, which handles a missing key, while its ToJson calls
 * WriteDataIdentifier for the opposite direction. The functions share no state.
 */
#include "Client/Objects/RecordJson.h"

#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDataJson.h"
#include "Gannet/Core/GNTypeJson.h"

namespace Client {

Gannet::GNType ReadDataIdentifier(const nlohmann::json& json, std::string_view key) {
    try {
        // The key serves the error text alone: `json` is already the value found under it, not the
        // object around it.
        return Gannet::ReadGNTypeJson(json);
    } catch (const engine::FieldError& error) {
        // The scene codec's error type is turned into the one that asset readers expect. With key
        // "itemTag" the text begins ".itemTag: ". Exceptions of other types pass through
        // unchanged.
        throw Gannet::GNDataError("." + std::string(key) + ": " + error.what());
    }
}

void ReadCountKey(const nlohmann::json& object, std::string_view key, int& count) {
    // Starts from the current count, so that a missing key ends in writing the same number back.
    // The check below covers that number too: a negative count already held is refused even when
    // the key is absent.
    int value = count;
    Gannet::GNReadKey(object, key, value);
    if (value < 0) {
        throw Gannet::GNDataError("." + std::string(key) + ": expected a count of 0 or more, got " +
                                  std::to_string(value));
    }
    // Written after the check, so a refused value leaves the caller's count as it was. For key
    // "price" and -5 the error reads ".price: expected a count of 0 or more, got -5".
    count = value;
}

nlohmann::json WriteDataIdentifier(const Gannet::GNType& identifier) {
    // None becomes an explicit null rather than an object with an empty id, so the key stays
    // present in the record.
    if (identifier.IsNone()) {
        return nullptr;
    }
    // The id is what identifies the object; the name goes along for readers and for code that uses
    // it as a key, as ValueItem does.
    return nlohmann::json{{"id", identifier.Id()}, {"name", identifier.Name()}};
}

}  // namespace Client
