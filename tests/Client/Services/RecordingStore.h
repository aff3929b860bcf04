#pragma once
// A store in memory that also keeps every write and flush, so tests can tell what the services
// wrote, in which order, and that nothing was written at all.

#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/MemoryKeyValueStore.h"

#include <string>
#include <utility>
#include <vector>

namespace Client {

class RecordingStore final : public engine::KeyValueStore {
public:
    bool Has(std::string_view key) const override { return values_.Has(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return values_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        writes.emplace_back(key, value);
        values_.SetString(key, value);
    }
    int GetInt(std::string_view key, int fallback = 0) const override {
        return values_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int value) override {
        writes.emplace_back(key, std::to_string(value));
        values_.SetInt(key, value);
    }
    float GetFloat(std::string_view key, float fallback = 0) const override {
        return values_.GetFloat(key, fallback);
    }
    void SetFloat(std::string_view key, float value) override {
        writes.emplace_back(key, std::to_string(value));
        values_.SetFloat(key, value);
    }
    void Delete(std::string_view key) override { values_.Delete(key); }
    void DeleteAll() override { values_.DeleteAll(); }
    void Flush() override { ++flushes; }

    /// Puts a value in place without recording it (a save from an earlier run).
    void Preset(std::string_view key, std::string_view value) { values_.SetString(key, value); }

    std::vector<std::pair<std::string, std::string>> writes;
    int flushes = 0;

private:
    engine::MemoryKeyValueStore values_;
};

}  // namespace Client
