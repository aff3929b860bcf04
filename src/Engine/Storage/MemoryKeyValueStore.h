#pragma once
// The store kept in memory only: for tests, and for a run whose save file cannot be used at all.

#include "Engine/Storage/KeyValueStore.h"

#include <functional>
#include <map>

namespace engine {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool Has(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
