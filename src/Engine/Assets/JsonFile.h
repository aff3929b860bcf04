#pragma once
// Reading JSON: asset files, data assets, remote values, saved records and input scripts all
// come through here, so that malformed text always gives the same kind of one-line message and
// no reader behind it ever meets a value nested deeper than kMaxJsonDepth.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects accepted: readers and dump() recurse once per level.
inline constexpr int kMaxJsonDepth = 1000;

/// The JSON in `text`, or nothing with `error` set to a one-line reason with its place, e.g.
/// "malformed JSON: nesting deeper than 1000 levels at line 1, column 1001". For callers that
/// take unreadable text as an expected case; outside text in the reason is cut to an excerpt.
std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string& error);

/// The JSON in `text`; when it is malformed (see TryParseJson) throws AssetError
/// "<source>: malformed JSON: ... at line L, column C".
nlohmann::json ParseJson(std::string_view text, std::string_view source);

/// The parsed contents of `path`. A missing file, an unreadable one, or malformed JSON throws
/// AssetError naming the file.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

/// What kind of value `value` is, as error messages say it: "a number", "a string",
/// "a boolean", "an array", "an object" or "null".
std::string_view JsonKindName(const nlohmann::json& value);

/// `value` as its JSON text, cut to a short excerpt for quoting in a message.
std::string JsonExcerpt(const nlohmann::json& value);

/// `value` as an index in 0..count-1, or nothing when it is not a whole number in that range.
std::optional<int> JsonIndex(const nlohmann::json& value, int count);

}  // namespace engine
