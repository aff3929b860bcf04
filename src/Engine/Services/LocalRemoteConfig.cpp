/*
 * Loads a JSON object from a file into a map of JSON texts and answers lookups from it. Read
 * failures and a document of the wrong kind both become RemoteConfigError, so callers have one
 * type to catch.
 */
#include "Engine/Services/LocalRemoteConfig.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"

#include <nlohmann/json.hpp>

namespace engine {

LocalRemoteConfig LocalRemoteConfig::FromFile(const std::filesystem::path& file) {
    nlohmann::json document;
    try {
        document = ReadJsonFile(file);
    } catch (const AssetError& error) {
        throw RemoteConfigError(std::string("remote configuration: ") + error.what());
    }
    if (!document.is_object()) {
        throw RemoteConfigError("remote configuration: " + file.generic_string() +
                                ": expected a JSON object, got " +
                                std::string(JsonKindName(document)));
    }
    LocalRemoteConfig config;
    config.values_ = RemoteValuesOf(document);
    return config;
}

std::string LocalRemoteConfig::GetJson(std::string_view key, std::string_view defaultValue) const {
    // Only an absent key gives the default; a stored empty text is returned as it is.
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(defaultValue);
}

}  // namespace engine
