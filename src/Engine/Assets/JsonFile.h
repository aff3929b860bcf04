#pragma once
// Reading JSON asset files: scenes, templates, settings and data assets all come through here,
// so that a missing or malformed file always gives the same kind of message.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// The parsed contents of `path`. A missing file, an unreadable one, or malformed JSON (the
/// message gives the line and column) throws AssetError naming the file.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

/// What kind of value `value` is, as error messages say it: "a number", "a string",
/// "a boolean", "an array", "an object" or "null".
std::string_view JsonKindName(const nlohmann::json& value);

/// `value` as an index in 0..count-1, or nothing when it is not a whole number in that range.
std::optional<int> JsonIndex(const nlohmann::json& value, int count);

}  // namespace engine
