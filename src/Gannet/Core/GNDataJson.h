#pragma once
// Reading and writing the records inside data assets. Reading checks every value's kind, so a
// wrong value in an authored file or a remote override is reported instead of converted; the
// error (GNDataError) gives the path below the value that failed, then the reason:
//
//     [2]._tags[0]._id: expected a string, got a number
//
// A record class is read by a from_json(const nlohmann::json&, Record&) found by ADL (which
// reads its keys with GNReadKey) and written by its member ToJson().

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNTypeContainer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Gannet {

namespace detail {

template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

/// Throws GNDataError(": expected <expected>, got <the value's kind>").
[[noreturn]] void ThrowWrongKind(const nlohmann::json& json, std::string_view expected);
/// Throws GNDataError with `path` put before the path of `error`.
[[noreturn]] void ThrowBelow(const std::string& path, const GNDataError& error);

}  // namespace detail

/// The value `json` gives a member that now holds `current`: text, booleans, whole numbers (in
/// the type's range), numbers, arrays of any of these, and records. A record starts from
/// `current`, so it keeps the fields `json` does not name (an override can change one setting);
/// a record that cannot be copied (it owns what it holds) and an array are read whole, array
/// items from their defaults. Throws GNDataError.
template <class T>
T GNParsed(const nlohmann::json& json, const T& current) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            detail::ThrowWrongKind(json, "a string");
        }
        return json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            detail::ThrowWrongKind(json, "a boolean");
        }
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer() ||
            (json.is_number_unsigned() ? !std::in_range<T>(json.get<std::uint64_t>())
                                       : !std::in_range<T>(json.get<std::int64_t>()))) {
            detail::ThrowWrongKind(json, "a whole number in range");
        }
        return json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            detail::ThrowWrongKind(json, "a number");
        }
        return json.get<T>();
    } else if constexpr (detail::IsVector<T>) {
        if (!json.is_array()) {
            detail::ThrowWrongKind(json, "an array");
        }
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                items.push_back(GNParsed(json[i], typename T::value_type{}));
            } catch (const GNDataError& error) {
                detail::ThrowBelow("[" + std::to_string(i) + "]", error);
            }
        }
        return items;
    } else if constexpr (std::is_copy_constructible_v<T>) {
        T record = current;
        from_json(json, record);
        return record;
    } else {
        T record{};
        from_json(json, record);
        return record;
    }
}

/// Reads `json` into `value` (see GNParsed); `value` is unchanged on error.
template <class T>
void GNFromJson(const nlohmann::json& json, T& value) {
    value = GNParsed(json, value);
}

/// Reads `object[key]` into `value` when the key is there; else leaves `value` as it is.
template <class T>
void GNReadKey(const nlohmann::json& object, std::string_view key, T& value) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    try {
        GNFromJson(*it, value);
    } catch (const GNDataError& error) {
        detail::ThrowBelow("." + std::string(key), error);
    }
}

/// Throws GNDataError unless `json` is an object whose keys are all in `known`: a misspelt
/// key in an authored file must not pass silently.
void GNCheckRecord(const nlohmann::json& json, std::initializer_list<std::string_view> known);

/// Reads an identifier holder: `json` must be an object with "_name", "_id" (each optional,
/// text) and no keys but those and `ownKeys`, which the caller reads.
GNTypeContainer GNReadTypeContainer(const nlohmann::json& json,
                                    std::initializer_list<std::string_view> ownKeys);

/// Writes `value`: records through their ToJson() (not const: holders get their ids there),
/// arrays item by item, anything else as nlohmann-json writes it.
template <class T>
nlohmann::json GNToJson(T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (detail::IsVector<T>) {
        nlohmann::json items = nlohmann::json::array();
        for (auto& item : value) {
            items.push_back(GNToJson(item));
        }
        return items;
    } else {
        return nlohmann::json(value);
    }
}

}  // namespace Gannet
