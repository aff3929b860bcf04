/*
 * Checks the static debug facade: log lines with formatting and context objects, the debug flag
 * that silences them, notifications, debug rays and the debugger break. A log listener copies the
 * engine's output into a vector, which the tests compare as a whole. Flag, rays and notifications
 * are shared by the whole process, so the fixture resets the first two around each test, and tests
 * that subscribe have to unsubscribe themselves.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNDebug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

struct Line {
    engine::LogLevel level;
    std::string text;
    // Lets whole vectors of lines be compared in one expectation, which checks order and count as
    // well as content.
    bool operator==(const Line&) const = default;
};

// An empty component, used to pass a component instead of a game object as the log context.
struct Marker : engine::Component {};

// Records the engine log with the terminal quiet; leaves the flag on and no rays behind.
class GNDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered so that TearDown can put back whatever setting was in force, which need not
        // be on.
        terminalWasOn_ = engine::IsTerminalLogEnabled();
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            // The text arrives as a view, so it is copied into a string that can be kept after the
            // callback returns.
            lines.push_back({level, std::string(text)});
        });
        GNDebug::SetDebug(true);
        GNDebug::ClearRays();
    }
    void TearDown() override {
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(terminalWasOn_);
        GNDebug::SetDebug(true);
        GNDebug::ClearRays();
    }

    std::vector<Line> lines;
    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{3};
    engine::Routines routines{time};
    // Declared after the four objects it is built from, since members are constructed in the order
    // of their declaration and destroyed in reverse.
    engine::SceneGraph graph{{registry, time, random, routines}};

private:
    bool terminalWasOn_ = true;
    int listener_ = 0;
};

TEST_F(GNDebugTest, WritesAtTheMatchingSeverity) {
    GNDebug::Log("info");
    GNDebug::LogWarning("warning");
    GNDebug::LogError("error");
    // The exception's type name is put before its message, and the line is written as an error.
    GNDebug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(lines, (std::vector<Line>{{engine::LogLevel::Info, "info"},
                                        {engine::LogLevel::Warning, "warning"},
                                        {engine::LogLevel::Error, "error"},
                                        {engine::LogLevel::Error, "std::runtime_error: boom"}}));
}

TEST_F(GNDebugTest, FormatsArgumentsAndWritesAFormatWithoutThemUnchanged) {
    engine::GameObject& walker = graph.CreateObject("Walker");
    GNDebug::Log("Target Framerate: {0}", 60);
    // The format 00 pads the number 7 to two digits, while the string argument goes in as it is.
    GNDebug::LogWarning("{0} of {1:00}", "3", 7);
    GNDebug::Log("{0} stays as written");
    // With the context first, format arguments can follow it. 1.25 is a tie at one decimal and
    // rounds away from zero, to 1.3.
    GNDebug::LogError(&walker, "{0:0.#}m", 1.25f);
    GNDebug::Log(&walker, "no {0} here");
    EXPECT_EQ(lines,
              (std::vector<Line>{{engine::LogLevel::Info, "Target Framerate: 60"},
                                 {engine::LogLevel::Warning, "3 of 07"},
                                 {engine::LogLevel::Info, "{0} stays as written"},
                                 {engine::LogLevel::Error, "1.3m (context: Walker)"},
                                 {engine::LogLevel::Info, "no {0} here (context: Walker)"}}));
    // One argument means that only index 0 exists. The text before the bad placeholder may already
    // have been put together, which is why the next line logged is checked too.
    EXPECT_THROW(GNDebug::Log("part {1}", 5), std::invalid_argument);
    lines.clear();
    GNDebug::Log("{0} after", "whole");
    EXPECT_EQ(lines, (std::vector<Line>{{engine::LogLevel::Info, "whole after"}}))
        << "nothing of a line that failed is left in the next one";
}

TEST_F(GNDebugTest, NamesTheContextObject) {
    engine::GameObject& walker = graph.CreateObject("Walker");
    const Marker& marker = walker.AddComponent<Marker>();
    GNDebug::Log("object", &walker);
    // A component is named after the game object it sits on, so this line ends just like the one
    // for the object.
    GNDebug::LogWarning("component", &marker);
    GNDebug::LogException(std::logic_error("bad"), &marker);
    // A null context is allowed and leaves the line without a suffix.
    GNDebug::LogError("none", nullptr);
    EXPECT_EQ(lines, (std::vector<Line>{
                         {engine::LogLevel::Info, "object (context: Walker)"},
                         {engine::LogLevel::Warning, "component (context: Walker)"},
                         {engine::LogLevel::Error, "std::logic_error: bad (context: Walker)"},
                         {engine::LogLevel::Error, "none"}}));
}

TEST_F(GNDebugTest, SilentWithTheFlagOffAtEverySeverity) {
    engine::GameObject& walker = graph.CreateObject("Walker");
    // Set after the object is created, and followed by each severity with and without a context
    // and with format arguments, because each overload has to check the flag itself.
    GNDebug::SetDebug(false);
    GNDebug::Log("a");
    GNDebug::Log("a", &walker);
    GNDebug::Log("{0}", 1);
    GNDebug::Log(&walker, "{0}", 1);
    GNDebug::LogWarning("b");
    GNDebug::LogWarning("b", &walker);
    GNDebug::LogWarning("{0}", 2);
    GNDebug::LogWarning(&walker, "{0}", 2);
    GNDebug::LogError("c");
    GNDebug::LogError("c", &walker);
    GNDebug::LogError("{0}", 3);
    GNDebug::LogError(&walker, "{0}", 3);
    GNDebug::LogException(std::runtime_error("d"));
    GNDebug::LogException(std::runtime_error("d"), &walker);
    // Nothing is formatted either, so a malformed format goes unnoticed.
    GNDebug::Log("{9}", 1);
    GNDebug::DrawRay({0, 0, 0}, {1, 0, 0});
    GNDebug::Break();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(GNDebug::Rays().empty());
}

TEST_F(GNDebugTest, SetDebugStoresAndNotifiesOnlyWithAValue) {
    std::vector<bool> heard;
    const int id = GNDebug::OnDebugStateSet().Add([&](bool on) { heard.push_back(on); });
    GNDebug::SetDebug(false);
    EXPECT_FALSE(GNDebug::IsDebug());
    // An empty optional leaves the flag as it was and tells nobody, which is why only two values
    // are heard in the end.
    GNDebug::SetDebug(std::nullopt);
    EXPECT_FALSE(GNDebug::IsDebug());
    GNDebug::SetDebug(true);
    EXPECT_TRUE(GNDebug::IsDebug());
    // The handler refers to a local vector, and TearDown sets the flag again after that vector is
    // gone, so it must be removed here. The call that follows also shows that a removed handler
    // stays quiet.
    EXPECT_TRUE(GNDebug::OnDebugStateSet().Remove(id));
    GNDebug::SetDebug(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(GNDebugTest, ClearRaisesOnClearWhateverTheFlag) {
    int clears = 0;
    const int id = GNDebug::OnClear().Add([&] { ++clears; });
    GNDebug::Clear();
    GNDebug::SetDebug(false);
    GNDebug::Clear();
    GNDebug::OnClear().Remove(id);
    EXPECT_EQ(clears, 2);
}

TEST_F(GNDebugTest, NotificationChangesDuringARaiseTakeEffectNextTime) {
    GNDebugNotification<int> notification;
    std::vector<int> heard;
    // Declared before the handler so that the handler can refer to it; the id is filled in when
    // Add returns, well before the first raise.
    int selfRemoving = 0;
    selfRemoving = notification.Add([&](int value) {
        heard.push_back(value);
        // The handler removes itself while it is running and then still uses its captures, so the
        // notification must keep it alive until it returns.
        notification.Remove(selfRemoving);
        notification.Add([&](int later) { heard.push_back(later * 10); });
    });
    notification.Raise(1);
    notification.Raise(2);
    // The first raise reaches the original handler alone and records 1; the handler added
    // meanwhile would have recorded 10. The second raise reaches only the new one, giving 2 * 10 =
    // 20.
    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
    EXPECT_FALSE(notification.Remove(selfRemoving));
    EXPECT_THROW(notification.Add({}), std::invalid_argument);
}

TEST_F(GNDebugTest, RaysLastTheirFramesWithTheirColour) {
    const glm::vec4 red(1, 0, 0, 1);
    // Without further arguments a ray is white and lasts one frame, so the first advance removes
    // it while the two-frame red one stays.
    GNDebug::DrawRay({0, 1, 0}, {0, 0, 2});
    GNDebug::DrawRay({1, 1, 1}, {1, 0, 0}, red, 2);
    ASSERT_EQ(GNDebug::Rays().size(), 2u);
    EXPECT_EQ(GNDebug::Rays()[0].colour, GNDebug::kWhite);
    EXPECT_EQ(GNDebug::Rays()[0].direction, glm::vec3(0, 0, 2));

    GNDebug::AdvanceRays();
    ASSERT_EQ(GNDebug::Rays().size(), 1u);
    EXPECT_EQ(GNDebug::Rays()[0].colour, red);
    GNDebug::AdvanceRays();
    EXPECT_TRUE(GNDebug::Rays().empty());

    // A ray has to last at least one frame; zero is refused instead of being dropped silently.
    EXPECT_THROW(GNDebug::DrawRay({0, 0, 0}, {1, 0, 0}, red, 0), std::invalid_argument);
}

TEST_F(GNDebugTest, RaysStayBoundedWithoutARenderer) {
    // Draws ten more than the limit with nothing advancing the rays. Only the count is checked,
    // not which of the rays are kept.
    for (std::size_t i = 0; i < GNDebug::kMaxRays + 10; ++i) {
        GNDebug::DrawRay({0, 0, 0}, {1, 0, 0});
    }
    EXPECT_EQ(GNDebug::Rays().size(), GNDebug::kMaxRays);
    GNDebug::ClearRays();
    EXPECT_TRUE(GNDebug::Rays().empty());
}

TEST_F(GNDebugTest, BreakDoesNothingWithoutADebugger) {
    // Under a debugger the break could halt the test run, so the case is skipped there.
    if (GNDebug::IsDebuggerAttached()) {
        GTEST_SKIP() << "running under a debugger";
    }
    GNDebug::Break();
    SUCCEED();
}

}  // namespace
}  // namespace Gannet
