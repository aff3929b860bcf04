/*
 * Passes keyed reads and writes to the key-value store and flushes after each change, before
 * returning to the caller. Records travel as text: the header's Load parses them with ParseRecord
 * and then decodes them, and a failure in either step ends in ThrowUnreadable, so callers such as
 * PurchasedItemsService catch a single error type.
 */
#include "Client/Services/SaveService.h"

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Storage/KeyValueStore.h"

#include <optional>
#include <utility>

namespace Client {

bool SaveService::Has(std::string_view key) const {
    return store_.Has(key);
}

void SaveService::Remove(std::string_view key) {
    store_.Delete(key);
    store_.Flush();
}

std::string SaveService::LoadText(std::string_view key, std::string_view defaultValue) const {
    return store_.GetString(key, defaultValue);
}

int SaveService::LoadInt(std::string_view key, int defaultValue) const {
    return store_.GetInt(key, defaultValue);
}

float SaveService::LoadFloat(std::string_view key, float defaultValue) const {
    return store_.GetFloat(key, defaultValue);
}

void SaveService::SaveText(std::string_view key, std::string_view value) {
    store_.SetString(key, value);
    store_.Flush();
}

void SaveService::SaveInt(std::string_view key, int value) {
    store_.SetInt(key, value);
    store_.Flush();
}

void SaveService::SaveFloat(std::string_view key, float value) {
    store_.SetFloat(key, value);
    store_.Flush();
}

nlohmann::json SaveService::ParseRecord(std::string_view key, const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> json = engine::TryParseJson(text, error);
    // Only a failed parse is an error here; valid JSON of the wrong shape passes and is rejected
    // by Load's decoding.
    if (!json) {
        ThrowUnreadable(key, ": " + error);
    }
    return std::move(*json);
}

// The reason follows the quoted key directly, so it must bring its own separator, as ParseRecord
// does with ": ".
void SaveService::ThrowUnreadable(std::string_view key, std::string_view reason) {
    // The reason may quote the saved text (an unknown key of any length): keep it one line.
    throw Gannet::GNDataError("saved \"" + std::string(key) + "\"" + engine::Excerpt(reason, 160));
}

}  // namespace Client
