#pragma once
// A timed script of player input, replayed through the same input queue a person's input takes:
// for repeatable runs, tests and demos (`beach --input FILE`). The file is a JSON array of
// events; times are seconds of the run's clock, pointer positions are viewport fractions (0, 0
// bottom-left, 1, 1 top-right) turned into pixels of the screen at the time they are replayed:
//
//     [
//       { "time": 0.5, "event": "pointerDown", "x": 0.2, "y": 0.2 },
//       { "time": 0.6, "event": "pointerDrag", "x": 0.3, "y": 0.25 },
//       { "time": 1.5, "event": "pointerUp", "x": 0.3, "y": 0.25, "pointer": 0 },
//       { "time": 2.0, "event": "keyDown", "key": "W" },
//       { "time": 4.0, "event": "keyUp", "key": "W" },
//       { "time": 5.0, "event": "click", "button": "PopUps/Upgrade Player/Close" }
//     ]
//
// "pointer" is the pointer id (0 the mouse, touches from 1; default 0); key names are those of
// KeyNames.h. A click presses and releases the pointer on the middle of a button named by its
// identifier, wherever the layout puts it; "index" (default 0) picks one of several widgets of
// the same button, in the order they registered. Events are sorted by time when loaded (ties keep
// the file's order). Any other key in an entry is an error, so that typos do not pass.

#include "Engine/Input/Input.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Screen;

/// What is wrong with a script, in one line naming the file and the entry (counted from 0).
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    struct Event {
        double time = 0;
        /// The entry's index in the file, counted from 0.
        std::size_t entry = 0;
        bool isKey = false;
        PointerPhase phase = PointerPhase::Down;
        int pointerId = 0;
        /// Viewport fractions.
        glm::vec2 viewport{0, 0};
        Key key = Key::Space;
        bool down = true;
        /// A click on a button: its identifier and which of its widgets.
        bool isClick = false;
        std::string button;
        int buttonIndex = 0;
    };

    /// The middle of the `index`-th widget of the button named `button`, in screen pixels
    /// (from the bottom left), or nothing when there is no such button.
    using ButtonLocator =
        std::function<std::optional<glm::vec2>(std::string_view button, int index)>;

    /// Reads and checks the file. Throws InputScriptError.
    static InputScript Load(const std::filesystem::path& file);
    /// Checks an already parsed script; `source` names it in errors. Throws InputScriptError.
    static InputScript Parse(const nlohmann::json& json, std::string_view source);

    /// Pushes every event not yet replayed whose time is at or before `time` into `queue`, in
    /// order; pointer positions use the screen's size now, clicks the place `buttons` gives.
    /// Throws InputScriptError for a click on a button `buttons` does not find.
    void PushDue(double time, const Screen& screen, InputQueue& queue,
                 const ButtonLocator& buttons = {});

    const std::vector<Event>& events() const { return events_; }
    /// Every event has been replayed.
    bool finished() const { return next_ == events_.size(); }

private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::string source_;
};

}  // namespace engine
