// The checks every part of the controller reader makes: kinds of values, required and unknown
// fields, and the one-line failures naming the file, the entry and the field.

#include "Engine/Animation/AnimatorControllerReader_local.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::detail {

// A number is shown by value because it may be of the right kind and still be refused: an exit
// time of -0.5 is reported as -0.5 rather than as a number.
std::string DescribeJson(const nlohmann::json& value) {
    return value.is_number() ? value.dump() : std::string(JsonKindName(value));
}

// An empty site stands for the document as a whole, so the message then follows the file name
// directly.
void AnimatorControllerReader::Fail(std::string_view site, std::string_view message) const {
    if (site.empty()) {
        throw AssetError(fmt::format("{}: {}", controller_.file, message));
    }
    throw AssetError(fmt::format("{}: {}: {}", controller_.file, site, message));
}

void AnimatorControllerReader::FailField(std::string_view site, std::string_view key,
                                         std::string_view message) const {
    // `key` may be an unknown one from the file.
    if (site.empty()) {
        throw AssetError(
            fmt::format("{}: field \"{}\": {}", controller_.file, Excerpt(key), message));
    }
    throw AssetError(
        fmt::format("{}: {}, field \"{}\": {}", controller_.file, site, Excerpt(key), message));
}

// Comes before the field lookups on an entry: on a value that is not an object, find would report
// every key as absent and the message would blame a missing field.
void AnimatorControllerReader::RequireObject(const json& value, std::string_view site) const {
    if (!value.is_object()) {
        Fail(site, fmt::format("expected an object, got {}", JsonKindName(value)));
    }
}

// Stops at the first unknown field. The JSON library's default object keeps its keys sorted, so
// that is the first by name, not by position in the file.
void AnimatorControllerReader::CheckKeys(const json& object,
                                         std::initializer_list<std::string_view> allowed,
                                         std::string_view site) const {
    for (const auto& item : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            FailField(site, item.key(), "unknown field");
        }
    }
}

// The result refers into the document, so it lasts only as long as the document does. A field
// written as null counts as present and is left to the caller's check of its kind.
const nlohmann::json& AnimatorControllerReader::Require(const json& object, std::string_view key,
                                                        std::string_view site) const {
    const auto found = object.find(key);
    // FailField throws, so the iterator is dereferenced only when it points at a field.
    if (found == object.end()) {
        FailField(site, key, "missing");
    }
    return *found;
}

// Only an absent key gives null. An empty array comes back as a pointer to an array of size 0, and
// an explicit null in the file fails as the wrong kind.
const nlohmann::json* AnimatorControllerReader::OptionalArray(const json& object,
                                                              std::string_view key,
                                                              std::string_view site) const {
    const auto found = object.find(key);
    if (found == object.end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        FailField(site, key, fmt::format("expected an array, got {}", JsonKindName(*found)));
    }
    return &*found;
}

const std::string& AnimatorControllerReader::RequireName(const json& object, std::string_view key,
                                                         std::string_view site) const {
    const json& value = Require(object, key, site);
    // The kind is tested first because get_ref throws the library's own type error on a value that
    // is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        FailField(site, key,
                  fmt::format("expected a non-empty string, got {}",
                              value.is_string() ? "an empty one" : JsonKindName(value)));
    }
    return value.get_ref<const std::string&>();
}

float AnimatorControllerReader::Number(const json& value, std::string_view key,
                                       std::string_view site) const {
    if (!value.is_number()) {
        FailField(site, key, fmt::format("expected a number, got {}", JsonKindName(value)));
    }
    const double number = value.get<double>();
    // The check is made after narrowing to float: 1e39 is finite as a double but exceeds the
    // largest float, about 3.4e38, so it is refused instead of being stored as infinity.
    if (!std::isfinite(static_cast<float>(number))) {
        FailField(site, key, fmt::format("{} is out of range", value.dump()));
    }
    return static_cast<float>(number);
}

// Accepts exactly the range of int. 2147483648 fails the unsigned test and -2147483649 the signed
// one, while 3.0 fails because the parser stores it as floating point. The signed branch needs no
// upper bound, since a parsed signed value is negative.
int AnimatorControllerReader::WholeNumber(const json& value, std::string_view key,
                                          std::string_view site) const {
    // The parser keeps non-negative whole numbers unsigned, negative ones signed.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
            : value.is_number_integer() &&
                  value.get<std::int64_t>() >= std::numeric_limits<int>::min();
    if (!fits) {
        FailField(site, key, fmt::format("expected a whole number, got {}", DescribeJson(value)));
    }
    return value.get<int>();
}

// The fallback is returned as given; only a number from the file goes through the range check.
float AnimatorControllerReader::OptionalNumber(const json& object, std::string_view key,
                                               float fallback, std::string_view site) const {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Number(*found, key, site);
}

bool AnimatorControllerReader::OptionalBool(const json& object, std::string_view key, bool fallback,
                                            std::string_view site) const {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    // There is no conversion from numbers: 0 and 1 are refused, only true and false pass.
    if (!found->is_boolean()) {
        FailField(site, key, fmt::format("expected a boolean, got {}", JsonKindName(*found)));
    }
    return found->get<bool>();
}

}  // namespace engine::detail
