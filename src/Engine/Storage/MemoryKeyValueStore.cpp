/*
 * Keeps all values as text in an ordered map. Numbers are turned into text on writing and parsed
 * on reading, so a number set as a string can be read back with GetInt or GetFloat.
 */
#include "Engine/Storage/MemoryKeyValueStore.h"

#include "Engine/Storage/StoredNumbers.h"

namespace engine {

bool MemoryKeyValueStore::Has(std::string_view key) const {
    return values_.contains(key);
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    // Copies both views, so the caller's text may go away afterwards; an existing value is
    // replaced.
    values_.insert_or_assign(std::string(key), std::string(value));
}

int MemoryKeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    // The fallback covers two cases: no such key, and a text that ParseInt rejects.
    return found != values_.end() ? stored::ParseInt(found->second).value_or(fallback) : fallback;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, stored::ToText(value));
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? stored::ParseFloat(found->second).value_or(fallback) : fallback;
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    SetString(key, stored::ToText(value));
}

void MemoryKeyValueStore::Delete(std::string_view key) {
    // Searching by view avoids building a string, and an absent key is simply left alone.
    const auto found = values_.find(key);
    if (found != values_.end())
        values_.erase(found);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
