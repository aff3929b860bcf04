#include "AssetTestWorld.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

std::string ErrorOf(const std::filesystem::path& path) {
    try {
        ReadJsonFile(path);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonFile, ReadsAFile) {
    TempFolder folder;
    const auto file = folder.Write("a.json", R"({ "speed": 2.5, "names": ["a", "b"] })");
    const nlohmann::json json = ReadJsonFile(file);
    EXPECT_EQ(json.at("speed"), 2.5);
    EXPECT_EQ(json.at("names").size(), 2u);
}

TEST(JsonFile, ErrorsNameTheFile) {
    TempFolder folder;
    const auto missing = folder.path() / "missing.json";
    EXPECT_EQ(ErrorOf(missing), missing.generic_string() + ": file not found");

    EXPECT_EQ(ErrorOf(folder.path()), folder.path().generic_string() + ": not a regular file");

    const auto malformed = folder.Write("bad.json", "{\n  \"a\": 1,\n  \"b\": tru\n}");
    EXPECT_EQ(ErrorOf(malformed),
              malformed.generic_string() +
                  ": malformed JSON: parse error at line 4, column 0: syntax error while parsing "
                  "value - invalid literal; last read: '\"b\": tru<U+000A>'");

    const auto empty = folder.Write("empty.json", "");
    EXPECT_EQ(ErrorOf(empty),
              empty.generic_string() +
                  ": malformed JSON: parse error at line 1, column 1: syntax error while "
                  "parsing value - unexpected end of input; expected '[', '{', or a literal");
}

TEST(JsonFile, IndexAcceptsWholeNumbersInRangeOnly) {
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("0"), 32), 0);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("31"), 32), 31);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("32"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("-1"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("2.0"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("18446744073709551615"), 32), std::nullopt);
    EXPECT_EQ(JsonIndex(nlohmann::json::parse("\"3\""), 32), std::nullopt);
}

}  // namespace
}  // namespace engine::test
