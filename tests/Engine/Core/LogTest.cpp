/*
 * Checks the process-wide log: level filtering, formatting, tag stripping for the terminal, and
 * listeners that change the list or throw while a line is delivered. The fixture registers a
 * recorder as the first listener of each test, and most checks compare what it heard. As the log
 * is shared state, every setting changed in SetUp is restored in TearDown.
 */
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Keeps the terminal quiet, records what the listeners hear, and puts the log back afterwards.
class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // Both settings are read before being changed, or TearDown would restore the test's own
        // values.
        savedMinimum_ = MinimumLogLevel();
        savedTerminal_ = IsTerminalLogEnabled();
        SetTerminalLogEnabled(false);
        SetMinimumLogLevel(LogLevel::Debug);
        recorder_ = AddLogListener([this](LogLevel level, std::string_view text) {
            // Copies the text, because the view need not stay valid after the listener returns.
            heard_.emplace_back(level, std::string(text));
        });
    }

    void TearDown() override {
        // The recorder captures this, so it must be gone before the fixture is destroyed.
        RemoveLogListener(recorder_);
        SetMinimumLogLevel(savedMinimum_);
        SetTerminalLogEnabled(savedTerminal_);
    }

    std::vector<std::pair<LogLevel, std::string>> heard_;

private:
    int recorder_ = 0;
    LogLevel savedMinimum_ = LogLevel::Info;
    bool savedTerminal_ = true;
};

TEST_F(LogTest, ListenersHearTheTextAsWrittenWithItsLevel) {
    Log(LogLevel::Warning, "<color=yellow>Careful</color>");
    LogError("{} of {}", 3, "<b>five</b>");
    LogDebug("plain");
    // Even without arguments the text goes through formatting, so doubled braces come out single.
    LogInfo("no arguments {{}}");
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Warning, "<color=yellow>Careful</color>"},
        {LogLevel::Error, "3 of <b>five</b>"},
        {LogLevel::Debug, "plain"},
        {LogLevel::Info, "no arguments {}"},
    };
    EXPECT_EQ(heard_, expected);
}

TEST_F(LogTest, LinesBelowTheMinimumAreDropped) {
    // The minimum itself still passes: of the five lines below, the warning and the error are
    // heard.
    SetMinimumLogLevel(LogLevel::Warning);
    EXPECT_FALSE(IsLogLevelEnabled(LogLevel::Info));
    EXPECT_TRUE(IsLogLevelEnabled(LogLevel::Error));
    LogDebug("debug");
    LogInfo("info {}", 1);
    Log(LogLevel::Info, "info");
    LogWarning("warning");
    LogError("error");
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error"},
    };
    EXPECT_EQ(heard_, expected);
}

TEST_F(LogTest, TerminalGetsTheTextWithoutTags) {
    SetTerminalLogEnabled(true);
    testing::internal::CaptureStderr();
    Log(LogLevel::Warning, "<color=#FF0000>Hot</color> a<b");
    // Fetching the text also ends the capture, which must happen before the next one starts.
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Hot a<b"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("color"), std::string::npos) << printed;

    SetTerminalLogEnabled(false);
    testing::internal::CaptureStderr();
    Log(LogLevel::Error, "silenced");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(heard_.back().second, "silenced");
}

TEST_F(LogTest, ListenersMayChangeTheListenersWhileHearing) {
    std::vector<std::string> order;
    int selfRemoving = 0;
    int added = 0;
    selfRemoving = AddLogListener([&](LogLevel, std::string_view text) {
        order.push_back("once:" + std::string(text));
        // The lambda goes on using its captures after removing itself, so the log must keep it
        // alive until it returns.
        RemoveLogListener(selfRemoving);
        added = AddLogListener([&](LogLevel, std::string_view later) {
            order.push_back("added:" + std::string(later));
        });
    });
    LogInfo("first");
    LogInfo("second");
    // The listener added during the first line does not hear that line, only the next one.
    EXPECT_EQ(order, (std::vector<std::string>{"once:first", "added:second"}));
    EXPECT_FALSE(RemoveLogListener(selfRemoving));
    EXPECT_TRUE(RemoveLogListener(added));
}

TEST_F(LogTest, AFailingListenerDoesNotStopTheOthers) {
    const int failing = AddLogListener(
        [](LogLevel, std::string_view) { throw std::runtime_error("listener broke"); });
    int after = 0;
    const int counting = AddLogListener([&](LogLevel, std::string_view) { ++after; });
    LogInfo("still delivered");
    EXPECT_EQ(after, 1);
    // Exactly one line: the listener's failure is not sent to the listeners as a further log line.
    EXPECT_EQ(heard_.size(), 1u);
    RemoveLogListener(failing);
    RemoveLogListener(counting);
}

TEST_F(LogTest, EmptyListenersAreRefused) {
    EXPECT_THROW(AddLogListener(LogListener()), std::invalid_argument);
}

}  // namespace
}  // namespace engine
