#include "Engine/Assets/JsonFile.h"

#include "Engine/Assets/AssetError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        throw AssetError(fmt::format("{}: file not found", path.generic_string()));
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw AssetError(fmt::format("{}: not a regular file", path.generic_string()));
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw AssetError(fmt::format("{}: cannot read the file ({})", path.generic_string(),
                                     std::strerror(errno)));
    }
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        throw AssetError(fmt::format("{}: cannot read the file", path.generic_string()));
    }
    return text;
}

// nlohmann's text is "[json.exception.parse_error.101] parse error at line 2, column 5: ...";
// the bracketed id means nothing to whoever fixes the file.
std::string_view WithoutExceptionId(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
    }
    return what;
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(fmt::format("{}: malformed JSON: {}", path.generic_string(),
                                     WithoutExceptionId(e.what())));
    }
}

std::string_view JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            break;
    }
    return "nothing";
}

std::optional<int> JsonIndex(const nlohmann::json& value, int count) {
    // The parser stores every non-negative integer as unsigned, negative ones as signed.
    if (value.is_number_unsigned()) {
        const auto index = value.get<std::uint64_t>();
        if (index < static_cast<std::uint64_t>(count)) {
            return static_cast<int>(index);
        }
    } else if (value.is_number_integer()) {
        const auto index = value.get<std::int64_t>();
        if (index >= 0 && index < count) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
