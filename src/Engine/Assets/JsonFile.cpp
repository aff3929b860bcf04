#include "Engine/Assets/JsonFile.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

// Builds the value from the parser's events as nlohmann's own DOM parser does, but stops at
// the first level deeper than kMaxJsonDepth, before building it, and keeps why the text failed.
class CappedJsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit CappedJsonBuilder(std::string_view text) : text_(text) {}

    nlohmann::json& Root() { return root_; }
    const std::string& Error() const { return error_; }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(std::move(value)); }
    bool start_object(std::size_t) override { return Open(nlohmann::json::value_t::object); }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(nlohmann::json::value_t::array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t offset, const std::string& token,
                     const nlohmann::json::exception& error) override {
        Fail(Reason(error.what(), token), offset);
        return false;
    }

private:
    bool Value(nlohmann::json value) {
        Place(std::move(value));
        return true;
    }

    // Puts `value` at the root, at the end of the open array, or at the open object's last key.
    nlohmann::json* Place(nlohmann::json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        nlohmann::json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        nlohmann::json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool Open(nlohmann::json::value_t kind) {
        if (open_.size() == static_cast<std::size_t>(kMaxJsonDepth)) {
            Fail(fmt::format("nesting deeper than {} levels", kMaxJsonDepth), OffsetPastDepthCap());
            return false;
        }
        open_.push_back(Place(nlohmann::json(kind)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    void Fail(std::string_view reason, std::size_t offset) {
        // `offset` counts what the parser read, the end of the text as one more character: an
        // empty text fails at column 1, as the parser's own messages say.
        const std::string_view read = text_.substr(0, offset);
        const std::size_t lineStart = read.rfind('\n') + 1;  // 0 when there is no newline
        error_ = fmt::format("malformed JSON: {} at line {}, column {}", reason,
                             1 + std::count(read.begin(), read.end(), '\n'), offset - lineStart);
    }

    // The parser's message without its id ("[json.exception.parse_error.101] ") and place
    // ("parse error at line 2, column 5: "), which Fail() gives; the text it quotes (a
    // garbage file's bytes, a huge number) cut to an excerpt.
    static std::string Reason(std::string_view what, const std::string& token) {
        if (const auto idEnd = what.find("] "); what.starts_with('[') && idEnd != what.npos) {
            what.remove_prefix(idEnd + 2);
        }
        if (what.starts_with("parse error")) {
            what.remove_prefix(std::min(what.find(": ") + 2, what.size()));
        }
        std::string reason(what);
        const std::string quoted = "'" + token + "'";
        if (const auto at = reason.find(quoted); at != std::string::npos) {
            reason.replace(at, quoted.size(), fmt::format("'{}'", Excerpt(token, 40)));
        }
        return reason;
    }

    // Just past the bracket that opens the level beyond the cap. The parser has read the text
    // up to there without fault, so strings in it are well formed.
    std::size_t OffsetPastDepthCap() const {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (inString) {
                if (c == '\\') {
                    ++i;
                } else if (c == '"') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxJsonDepth) {
                    return i + 1;
                }
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return text_.size();
    }

    std::string_view text_;
    nlohmann::json root_;
    std::vector<nlohmann::json*> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string& error) {
    CappedJsonBuilder builder(text);
    if (!nlohmann::json::sax_parse(text, &builder)) {
        error = builder.Error();
        return std::nullopt;
    }
    return std::move(builder.Root());
}

nlohmann::json ParseJson(std::string_view text, std::string_view source) {
    std::string error;
    std::optional<nlohmann::json> json = TryParseJson(text, error);
    if (!json) {
        throw AssetError(fmt::format("{}: {}", source, error));
    }
    return std::move(*json);
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    return ParseJson(ReadText(path), path.generic_string());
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

std::string JsonExcerpt(const nlohmann::json& value) {
    return Excerpt(value.dump());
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
