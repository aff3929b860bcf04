/*
 * Replays scripted input against a clock and checks what lands in the input queue. Parsing turns a
 * JSON array into events sorted by time, and each push moves the events that have come due into
 * the queue, scaling positions from fractions of the screen to pixels. The queue keeps what it was
 * given until it is cleared, so the tests clear it between pushes to see one batch at a time.
 * Mistakes in the text are reported while parsing, but a button that does not exist shows up only
 * when its click comes due.
 */
#include "Engine/Input/InputScript.h"
#include "Engine/Platform/Screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(InputScriptTest, EventsAreReplayedInTimeOrderOncePastTheirTime) {
    // The entries are out of order on purpose. Sorted by time they run 3, 1, 2, 0, 4, counting
    // from 0 in the order written.
    InputScript script = InputScript::Parse(R"([
        { "time": 1.0, "event": "pointerUp", "x": 0.5, "y": 0.5 },
        { "time": 0.5, "event": "pointerDown", "x": 0.25, "y": 1, "pointer": 2 },
        { "time": 0.5, "event": "keyDown", "key": "Left" },
        { "time": 0, "event": "pointerDrag", "x": 0, "y": 0 },
        { "time": 3, "event": "keyUp", "key": "Left" }
    ])"_json,
                                            "test");
    Screen screen;
    screen.Resize(800, 600);
    InputQueue queue;

    script.PushDue(0.0, screen, queue);
    // Only the drag at time 0 is due; the two events at 0.5 and the later ones stay in the script.
    ASSERT_EQ(queue.pointers().size(), 1u);
    EXPECT_EQ(queue.pointers()[0].phase, PointerPhase::Drag);
    queue.Clear();

    script.PushDue(0.49, screen, queue);
    EXPECT_TRUE(queue.pointers().empty());
    // A clock that summed its way to just under 1.0 still counts as 1.0.
    script.PushDue(1.0 - 1e-12, screen, queue);
    // The batch holds the pointerDown from 0.5 and the pointerUp from 1.0; the keyDown from 0.5
    // goes into the separate list of keys.
    ASSERT_EQ(queue.pointers().size(), 2u);
    EXPECT_EQ(queue.pointers()[0].phase, PointerPhase::Down);
    EXPECT_EQ(queue.pointers()[0].pointerId, 2);
    // Fractions times the 800 by 600 screen: 0.25 * 800 = 200 and 1 * 600 = 600.
    EXPECT_EQ(queue.pointers()[0].position, glm::vec2(200, 600));
    EXPECT_EQ(queue.pointers()[1].position, glm::vec2(400, 300));
    ASSERT_EQ(queue.keys().size(), 1u);
    // The sort has to be stable: entries 1 and 2 share time 0.5 and keep their written order,
    // which puts entry 2 at position 2, behind the drag and entry 1.
    EXPECT_EQ(script.events()[2].entry, 2u);  // after entry 1, at the same time
    EXPECT_EQ(queue.keys()[0].key, Key::Left);
    EXPECT_TRUE(queue.keys()[0].down);
    // The keyUp at 3 has not been pushed yet.
    EXPECT_FALSE(script.finished());

    queue.Clear();
    // A clock that jumps far past the last event still delivers it, once, and leaves the script
    // finished.
    script.PushDue(10, screen, queue);
    ASSERT_EQ(queue.keys().size(), 1u);
    EXPECT_FALSE(queue.keys()[0].down);
    EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, ABadEntryIsOneLineNamingTheSourceAndTheEntry) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Entry numbers count from 0. The second case puts a valid entry first, so its error has to
    // name entry 1. A key that belongs to another kind of event, such as "x" on a click, is
    // refused rather than ignored.
    const Case cases[] = {
        {R"({"time": 1})", "in.json: expected an array of events, got an object"},
        {R"([{"time": 0, "event": "keyDown", "key": "W"}, 3])",
         "in.json: entry 1: expected an object, got a number"},
        {R"([{"event": "keyDown", "key": "W"}])", "in.json: entry 0: \"time\" is missing"},
        {R"([{"time": -1, "event": "keyDown", "key": "W"}])",
         "in.json: entry 0: \"time\" must be a number of seconds from 0, got -1"},
        {R"([{"time": "soon", "event": "keyDown", "key": "W"}])",
         "in.json: entry 0: \"time\" must be a number of seconds from 0, got a string"},
        {R"([{"time": 0, "event": "tap", "x": 0, "y": 0}])",
         "in.json: entry 0: unknown event \"tap\" (expected pointerDown, pointerDrag, pointerUp, "
         "keyDown, keyUp or click)"},
        {R"([{"time": 0, "event": "click"}])", "in.json: entry 0: \"button\" is missing"},
        {R"([{"time": 0, "event": "click", "button": "A/B/C", "index": -1}])",
         "in.json: entry 0: \"index\" must be a whole number from 0 to 1000, got -1"},
        {R"([{"time": 0, "event": "click", "button": "A/B/C", "x": 0.5}])",
         "in.json: entry 0: unknown key \"x\""},
        {R"([{"time": 0, "event": "pointerDown", "x": 1.5, "y": 0}])",
         "in.json: entry 0: \"x\" must be a number from 0 to 1, got 1.5"},
        {R"([{"time": 0, "event": "pointerDown", "x": 0.5}])",
         "in.json: entry 0: \"y\" is missing"},
        {R"([{"time": 0, "event": "pointerUp", "x": 0, "y": 0, "pointer": 1.5}])",
         "in.json: entry 0: \"pointer\" must be a whole number from 0 to 1000000, got 1.5"},
        {R"([{"time": 0, "event": "pointerUp", "x": 0, "y": 0, "key": "W"}])",
         "in.json: entry 0: unknown key \"key\""},
        {R"([{"time": 0, "event": "keyUp", "key": "Jump"}])",
         "in.json: entry 0: unknown key name \"Jump\" (expected one of W, A, S, D, Up, Down, "
         "Left, Right, Space, Escape, F11)"},
    };
    for (const Case& c : cases) {
        // All cases share the same assertions, so the trace adds the JSON of the failing one to
        // the output.
        SCOPED_TRACE(c.json);
        try {
            InputScript::Parse(nlohmann::json::parse(c.json), "in.json");
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(InputScriptTest, AClickPressesAndReleasesOnTheButtonOrStopsTheRunWhenThereIsNone) {
    // The second click leaves out "index" and "pointer", which are optional. Both entries parse,
    // since parsing has no locator to look buttons up with.
    InputScript script = InputScript::Parse(nlohmann::json::parse(R"([
        { "time": 0, "event": "click", "button": "PopUps/Shop/Buy", "index": 2, "pointer": 3 },
        { "time": 1, "event": "click", "button": "PopUps/Shop/Gone" }
    ])"),
                                            "in.json");
    Screen screen;
    screen.Resize(800, 600);
    InputQueue queue;
    // Stands in for the user interface: it answers with a position in pixels, which the click uses
    // as it is, and knows the button under index 2 only.
    const InputScript::ButtonLocator buttons = [](std::string_view name,
                                                  int index) -> std::optional<glm::vec2> {
        if (name == "PopUps/Shop/Buy" && index == 2) {
            return glm::vec2(120, 40);
        }
        return std::nullopt;
    };
    script.PushDue(0, screen, queue, buttons);
    // One click entry becomes a press and a release in the same push, both with the pointer id of
    // the entry.
    ASSERT_EQ(queue.pointers().size(), 2u);
    EXPECT_EQ(queue.pointers()[0].phase, PointerPhase::Down);
    EXPECT_EQ(queue.pointers()[1].phase, PointerPhase::Up);
    EXPECT_EQ(queue.pointers()[1].pointerId, 3);
    EXPECT_EQ(queue.pointers()[1].position, glm::vec2(120, 40));
    try {
        // The lookup fails as the click comes due, and the error names the entry and the button
        // instead of dropping the click.
        script.PushDue(1, screen, queue, buttons);
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "in.json: entry 1: there is no button \"PopUps/Shop/Gone\"");
    }
}

TEST(InputScriptTest, LoadingNamesTheFileWhenItIsMissingOrMalformed) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "input_script_test";
    std::filesystem::create_directories(dir);
    const auto broken = dir / "broken.json";
    // The array is cut off in the middle of an entry. The temporary stream closes at the end of
    // the statement, so the file is complete before it is loaded.
    std::ofstream(broken) << "[ { \"time\": 0, ";
    EXPECT_THROW(InputScript::Load(broken), InputScriptError);
    try {
        InputScript::Load(dir / "nowhere.json");
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& error) {
        // Looks for the file name only, as the directory in front of it differs between machines.
        EXPECT_NE(std::string(error.what()).find("nowhere.json"), std::string::npos);
    }

    const auto good = dir / "good.json";
    std::ofstream(good) << R"([{ "time": 0.25, "event": "keyDown", "key": "Space" }])";
    EXPECT_EQ(InputScript::Load(good).events().size(), 1u);
}

}  // namespace
}  // namespace engine
