/*
 * Checks the exact text GNAnalyticsProvider writes to the engine log. The fixture turns the debug
 * flag on and collects log lines through a listener; each test then calls the provider and
 * compares the collected lines. The listener, the terminal switch and the debug flag live outside
 * the fixture, so TearDown has to put them back.
 */
#include "Engine/Core/Log.h"
#include "Gannet/Analytics/GNAnalyticsProvider.h"
#include "Gannet/Core/GNDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The span returned by AnalyticsParameters points into the event's own vector, so it is valid
// while the event lives. A temporary passed to SendCustomAnalyticsEvent lasts until that call has
// returned.
class LoungerPaid : public GNCustomAnalyticsEvent {
public:
    explicit LoungerPaid(std::vector<GNAnalyticsParameter> parameters)
        : parameters_(std::move(parameters)) {}

    std::string Name() const override { return "lounger_paid"; }
    std::span<const GNAnalyticsParameter> AnalyticsParameters() const override {
        return parameters_;
    }

private:
    std::vector<GNAnalyticsParameter> parameters_;
};

// Records the engine log with the terminal quiet and the debug flag on.
class GNAnalyticsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        terminalWasOn_ = engine::IsTerminalLogEnabled();
        engine::SetTerminalLogEnabled(false);
        // The listener captures the fixture, so it must be removed before the fixture is
        // destroyed. It copies the text, because a string_view does not keep its characters alive.
        listener_ = engine::AddLogListener(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        GNDebug::SetDebug(true);
    }
    void TearDown() override {
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(terminalWasOn_);
        // One test switches the flag off; setting it here keeps that from reaching later tests.
        GNDebug::SetDebug(true);
    }

    GNAnalyticsProvider provider;
    std::vector<std::string> lines;

private:
    bool terminalWasOn_ = true;
    int listener_ = 0;
};

TEST_F(GNAnalyticsProviderTest, ConnectingLogsTheConnectedLineWhateverTheUser) {
    provider.Connect(std::nullopt);
    provider.Connect("player-7");
    EXPECT_THAT(lines, ElementsAre("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>",
                                   "[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>"));
}

TEST_F(GNAnalyticsProviderTest, SendingLogsOneLineWithEachParameterInOrder) {
    using Type = GNAnalyticsEventParameterTypes;
    provider.SendCustomAnalyticsEvent(LoungerPaid({{Type::Long, "price", std::int64_t{42}},
                                                   {Type::Double, "seconds", 2.5},
                                                   {Type::String, "zone", std::string("Bar")}}));
    // The parameters are joined to the header by newlines inside a single log entry, so the list
    // has one element, not four.
    EXPECT_THAT(lines, ElementsAre("[ANALYTICS] - EVENT <color=yellow>lounger_paid</color> SENT"
                                   "\nprice - 42\nseconds - 2.5\nzone - Bar"));
}

TEST_F(GNAnalyticsProviderTest, AnEventWithoutParametersLogsJustTheHeader) {
    provider.SendCustomAnalyticsEvent(LoungerPaid({}));
    EXPECT_THAT(lines, ElementsAre("[ANALYTICS] - EVENT <color=yellow>lounger_paid</color> SENT"));
}

TEST_F(GNAnalyticsProviderTest, WithTheDebugFlagOffNothingIsLogged) {
    GNDebug::SetDebug(false);
    provider.Connect(std::nullopt);
    provider.SendCustomAnalyticsEvent(
        LoungerPaid({{GNAnalyticsEventParameterTypes::Double, "seconds", 1.0}}));
    EXPECT_THAT(lines, IsEmpty());
}

}  // namespace
}  // namespace Gannet
