#pragma once
// The player's progress store, as the game's services use it: keyed texts and numbers, and
// records kept as compact JSON. Every save is flushed at once; nothing is cached, so the store
// is the only state. The keys and values the game writes:
//   "Item_" + item tag name       "25_True" (count, "_", unlock flag)          ItemService
//   "Building_" + tag name        {"isUnlock":false,"paidCount":[120]}          BuildingsService
//   "Worker_" + tag name          the same                                      WorkersService
//   parameter tag name            {"currentLevel":2} PlayerParametersService
// Main thread only.

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDataJson.h"
#include "Gannet/Core/IGNService.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class KeyValueStore;
}

namespace Client {

/// A record the store keeps as JSON: written by its ToJson(), read by GNFromJson.
template <class T>
concept SavedRecord = std::default_initializable<T> && requires(const T& record) {
    { record.ToJson().dump() } -> std::convertible_to<std::string>;
};

class SaveService : public virtual Gannet::IGNService {
    GN_TYPE(SaveService, Gannet::IGNService)
public:
    /// `store` must outlive the service.
    explicit SaveService(engine::KeyValueStore& store) : store_(store) {}

    bool Has(std::string_view key) const;

    /// A text, int or float: the stored value, or `defaultValue` when the key is absent (an int
    /// or float whose text is not a number of that kind reads as `defaultValue` too). A record:
    /// decoded from the stored JSON text, or from the JSON of `defaultValue` when the key is
    /// absent; throws Gannet::GNDataError naming the key when the text is not such a record.
    template <class T>
    T Load(std::string_view key, const T& defaultValue) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return LoadText(key, defaultValue);
        } else if constexpr (std::is_same_v<T, int>) {
            return LoadInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return LoadFloat(key, defaultValue);
        } else {
            static_assert(SavedRecord<T>, "Load reads texts, ints, floats and saved records");
            const nlohmann::json json =
                ParseRecord(key, Has(key) ? LoadText(key, {}) : defaultValue.ToJson().dump());
            T record{};
            try {
                Gannet::GNFromJson(json, record);
            } catch (const Gannet::GNDataError& error) {
                ThrowUnreadable(key, error.what());
            }
            return record;
        }
    }

    /// Stores a text, int or float as it is, or a record as its compact JSON text, then
    /// flushes the store.
    template <class T>
    void Save(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            SaveText(key, value);
        } else if constexpr (std::is_same_v<T, int>) {
            SaveInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SaveFloat(key, value);
        } else {
            static_assert(SavedRecord<T>, "Save writes texts, ints, floats and saved records");
            SaveText(key, value.ToJson().dump());
        }
    }

    /// Deletes the key, then flushes the store.
    void Remove(std::string_view key);

private:
    std::string LoadText(std::string_view key, std::string_view defaultValue) const;
    int LoadInt(std::string_view key, int defaultValue) const;
    float LoadFloat(std::string_view key, float defaultValue) const;
    void SaveText(std::string_view key, std::string_view value);
    void SaveInt(std::string_view key, int value);
    void SaveFloat(std::string_view key, float value);
    // The JSON in `text`; throws GNDataError naming the key when it is not JSON.
    static nlohmann::json ParseRecord(std::string_view key, const std::string& text);
    [[noreturn]] static void ThrowUnreadable(std::string_view key, std::string_view reason);

    engine::KeyValueStore& store_;
};

}  // namespace Client
