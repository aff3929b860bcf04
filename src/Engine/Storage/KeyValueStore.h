#pragma once
// The persistent store of the player's progress: text keys with text values. Ints and floats are
// kept as their decimal text. Every write is committed by Flush; the SQLite store commits each
// write at once, so Flush only has to guarantee that nothing is pending.

#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool Has(std::string_view key) const = 0;
    /// The stored text, or `fallback` when the key is absent.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// The stored value read as a number, or `fallback` when the key is absent or its text is
    /// not a number of that kind.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Makes every write so far durable before it returns.
    virtual void Flush() = 0;
};

}  // namespace engine
