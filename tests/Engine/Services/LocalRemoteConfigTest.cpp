/*
 * Checks how LocalRemoteConfig answers keys from a JSON file and how Runtime loads the file named
 * in its settings. The fixture writes the text to a temporary file and turns a failed load into
 * its message, so that tests can match the wording. A present key gives its JSON text, an absent
 * one the caller's default, and an unusable file raises RemoteConfigError.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Services/LocalRemoteConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The folder name joins the process id and the test name, so tests running in parallel processes
// do not share files.
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    LocalRemoteConfigTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("beach-remote-config-" + std::to_string(::getpid()) + "-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::create_directories(folder_);
    }
    ~LocalRemoteConfigTest() override { std::filesystem::remove_all(folder_); }

    // Each call overwrites the same remote.json, so load one text before writing the next.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = folder_ / "remote.json";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(file) << text;
        return file;
    }

    std::string ErrorOf(const std::filesystem::path& file) {
        try {
            LocalRemoteConfig::FromFile(file);
        } catch (const RemoteConfigError& error) {
            return error.what();
        }
        // Contains none of the expected fragments, so a load that wrongly succeeds fails the
        // matchers.
        return "no error";
    }

private:
    std::filesystem::path folder_;
};

TEST_F(LocalRemoteConfigTest, AnswersEachKeyWithItsJsonText) {
    const LocalRemoteConfig config = LocalRemoteConfig::FromFile(Write(R"({
        "Tags": { "RemoteKey": "Tags", "_groups": [ ] },
        "List": [1, 2],
        "Text": "{\"speed\": 3}",
        "Number": 2.5,
        "Empty": ""
    })"));
    EXPECT_EQ(config.GetJson("Tags", "{}"), R"({"RemoteKey":"Tags","_groups":[]})");
    EXPECT_EQ(config.GetJson("List", "{}"), "[1,2]");
    // A string value is answered as its bare content, not quoted or reformatted: the space after
    // the colon stays.
    EXPECT_EQ(config.GetJson("Text", "{}"), R"({"speed": 3})");
    EXPECT_EQ(config.GetJson("Number", "{}"), "2.5");
    // An empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(config.GetJson("Empty", "{}"), "");
    EXPECT_EQ(config.GetJson("Missing", "{}"), "{}");
}

TEST_F(LocalRemoteConfigTest, AnEmptyConfigurationAnswersTheDefault) {
    EXPECT_EQ(LocalRemoteConfig().GetJson("Tags", "fallback"), "fallback");
}

TEST_F(LocalRemoteConfigTest, AnUnusableFileIsAnErrorNamingIt) {
    EXPECT_THAT(ErrorOf(Write("{ \"Tags\": ")),
                AllOf(HasSubstr("remote configuration"), HasSubstr("remote.json")));
    EXPECT_THAT(ErrorOf(Write("[1, 2]")),
                AllOf(HasSubstr("remote.json"), HasSubstr("expected a JSON object, got an array")));
    EXPECT_THAT(ErrorOf("/nowhere/remote.json"), HasSubstr("/nowhere/remote.json: file not found"));
}

TEST_F(LocalRemoteConfigTest, TheRuntimeReadsTheFileOfItsSettings) {
    RuntimeSettings settings{BEACH_TEST_DATA_DIR, 1};
    EXPECT_EQ(Runtime(settings).remoteConfig().GetJson("Tags", "{}"), "{}");

    settings.remoteConfigFile = Write(R"({"Tags": {"RemoteKey": "x"}})");
    EXPECT_EQ(Runtime(settings).remoteConfig().GetJson("Tags", "{}"), R"({"RemoteKey":"x"})");

    settings.remoteConfigFile = Write("not json");
    // The braces matter: as a statement, Runtime(settings); would declare a new variable named
    // settings.
    EXPECT_THROW(Runtime{settings}, RemoteConfigError);
}

}  // namespace
}  // namespace engine
