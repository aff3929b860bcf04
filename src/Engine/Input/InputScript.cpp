/*
 * Turns a JSON array of timed input events into a sorted list and feeds it into an InputQueue as
 * the clock passes each event's time. Load reads the file and hands it to Parse, which checks each
 * entry through an EntryReader and a row of kKinds, then sorts. PushDue walks the list with the
 * cursor next_, which only moves forward, so an event is replayed once even if the clock goes
 * back. A malformed entry raises InputScriptError at loading, a click whose button is not found
 * raises it at replay.
 */
#include "Engine/Input/InputScript.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Input/KeyNames.h"
#include "Engine/Platform/Screen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace engine {

namespace {

// Events replayed when the clock is this close before their time: a clock summed from frame
// times drifts by a few ulps, and an event at 1.0 s belongs to the frame that starts at 1.0 s.
constexpr double kTimeTolerance = 1e-9;
// Both limits lie well inside int, so the cast at the end of WholeNumber cannot overflow.
constexpr long long kMaxPointerId = 1'000'000;
constexpr long long kMaxButtonIndex = 1'000;

struct EventKind {
    std::string_view name;
    bool isKey;
    PointerPhase phase;
    bool down;
    bool isClick = false;
};

// For key rows only `down` has an effect, for pointer rows only `phase`; the other column is
// filler. That is why "pointerUp" can carry down = true. A click uses neither, since PushDue
// pushes its press and release itself.
constexpr EventKind kKinds[] = {
    {"pointerDown", false, PointerPhase::Down, true},
    {"pointerDrag", false, PointerPhase::Drag, true},
    {"pointerUp", false, PointerPhase::Up, true},
    {"keyDown", true, PointerPhase::Down, true},
    {"keyUp", true, PointerPhase::Down, false},
    {"click", false, PointerPhase::Down, true, true},
};

// Holds a reference to the entry and a view of the source name, so both must outlive the reader.
// ReadEvent keeps one on the stack for a single entry.
class EntryReader {
public:
    EntryReader(const nlohmann::json& entry, std::string_view source, std::size_t index)
        : entry_(entry), source_(source), index_(index) {}

    [[noreturn]] void Fail(std::string_view message) const {
        throw InputScriptError(fmt::format("{}: entry {}: {}", source_, index_, message));
    }

    // Fail does not return, so `found` is a real member by the time it is dereferenced.
    const nlohmann::json& Required(const char* key) const {
        const auto found = entry_.find(key);
        if (found == entry_.end()) {
            Fail(fmt::format("\"{}\" is missing", key));
        }
        return *found;
    }

    // Both bounds are inclusive. `range` is only the wording for the message, so it has to be kept
    // in step with `min` and `max`.
    double Number(const char* key, double min, double max, const char* range) const {
        const nlohmann::json& value = Required(key);
        if (!value.is_number()) {
            Fail(fmt::format("\"{}\" must be {}, got {}", key, range, JsonKindName(value)));
        }
        const double number = value.get<double>();
        // NaN would pass both comparisons, and infinity would pass a `max` of HUGE_VAL, so
        // finiteness is tested on its own.
        if (!std::isfinite(number) || number < min || number > max) {
            Fail(fmt::format("\"{}\" must be {}, got {}", key, range, number));
        }
        return number;
    }

    // The view points into the JSON entry and is valid only as long as that is; ReadEvent copies
    // what it keeps.
    std::string_view String(const char* key) const {
        const nlohmann::json& value = Required(key);
        if (!value.is_string()) {
            Fail(fmt::format("\"{}\" must be a string, got {}", key, JsonKindName(value)));
        }
        return value.get_ref<const std::string&>();
    }

    void OnlyKeys(std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : entry_.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(fmt::format("unknown key \"{}\"", Excerpt(key)));
            }
        }
    }

    bool Has(const char* key) const { return entry_.contains(key); }

    // Judges the value, not its spelling: 3.0 is accepted as 3, while 2.5 is in range but fails
    // the floor test.
    int WholeNumber(const char* key, long long max) const {
        const std::string range = fmt::format("a whole number from 0 to {}", max);
        const double number = Number(key, 0.0, static_cast<double>(max), range.c_str());
        if (number != std::floor(number)) {
            Fail(fmt::format("\"{}\" must be {}, got {}", key, range, number));
        }
        return static_cast<int>(number);
    }

private:
    const nlohmann::json& entry_;
    std::string_view source_;
    std::size_t index_;
};

// Names must match exactly, case included. The returned row belongs to the static table, so the
// reference stays valid.
const EventKind& ReadKind(const EntryReader& reader) {
    const std::string_view name = reader.String("event");
    for (const EventKind& kind : kKinds) {
        if (kind.name == name) {
            return kind;
        }
    }
    reader.Fail(fmt::format(
        "unknown event \"{}\" (expected pointerDown, pointerDrag, pointerUp, keyDown, keyUp or "
        "click)",
        Excerpt(name)));
}

InputScript::Event ReadEvent(const nlohmann::json& entry, std::string_view source,
                             std::size_t index) {
    const EntryReader reader(entry, source, index);
    // Comes before the lookups, which would report a bare number or string as an entry whose
    // "time" is missing.
    if (!entry.is_object()) {
        reader.Fail(fmt::format("expected an object, got {}", JsonKindName(entry)));
    }
    InputScript::Event event;
    event.time = reader.Number("time", 0.0, HUGE_VAL, "a number of seconds from 0");
    const EventKind& kind = ReadKind(reader);
    event.isKey = kind.isKey;
    event.phase = kind.phase;
    event.down = kind.down;
    if (kind.isKey) {
        // The allowed keys depend on the kind: an "x" is fine for pointerDown but an error here
        // and for a click.
        reader.OnlyKeys({"time", "event", "key"});
        const std::string_view name = reader.String("key");
        const std::optional<Key> key = KeyFromName(name);
        if (!key) {
            reader.Fail(fmt::format("unknown key name \"{}\" (expected one of {})", Excerpt(name),
                                    KeyNameList()));
        }
        event.key = *key;
        return event;
    }
    if (kind.isClick) {
        reader.OnlyKeys({"time", "event", "button", "index", "pointer"});
        event.isClick = true;
        event.button = reader.String("button");
        if (reader.Has("index")) {
            event.buttonIndex = reader.WholeNumber("index", kMaxButtonIndex);
        }
    } else {
        reader.OnlyKeys({"time", "event", "x", "y", "pointer"});
        event.viewport.x = static_cast<float>(reader.Number("x", 0.0, 1.0, "a number from 0 to 1"));
        event.viewport.y = static_cast<float>(reader.Number("y", 0.0, 1.0, "a number from 0 to 1"));
    }
    if (reader.Has("pointer")) {
        event.pointerId = reader.WholeNumber("pointer", kMaxPointerId);
    }
    return event;
}

}  // namespace

// Translates AssetError, so that a caller has one exception type to catch for unreadable and
// malformed scripts alike.
InputScript InputScript::Load(const std::filesystem::path& file) {
    nlohmann::json json;
    try {
        json = ReadJsonFile(file);
    } catch (const AssetError& error) {
        throw InputScriptError(fmt::format("input script: {}", error.what()));
    }
    return Parse(json, file.string());
}

InputScript InputScript::Parse(const nlohmann::json& json, std::string_view source) {
    if (!json.is_array()) {
        throw InputScriptError(
            fmt::format("{}: expected an array of events, got {}", source, JsonKindName(json)));
    }
    InputScript script;
    script.source_ = source;
    script.events_.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        script.events_.push_back(ReadEvent(json[i], source, i));
        // Recorded before sorting, because afterwards the position in events_ no longer tells the
        // entry's place in the file.
        script.events_.back().entry = i;
    }
    // Events at the same time keep the file's order.
    std::sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) {
        // std::sort is not stable, so the entry index breaks ties: entries 3 and 5, both at 1.0 s,
        // stay in that order.
        return a.time != b.time ? a.time < b.time : a.entry < b.entry;
    });
    return script;
}

void InputScript::PushDue(double time, const Screen& screen, InputQueue& queue,
                          const ButtonLocator& buttons) {
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // The list is sorted, so the first event not yet due ends the loop. With the clock at
    // 0.9999999995, an event at 1.0 is due, as 1.0 is below 1.0000000005.
    while (next_ < events_.size() && events_[next_].time <= time + kTimeTolerance) {
        // The cursor advances before the event is handled, so a click that throws is not tried
        // again by the next call.
        const Event& event = events_[next_++];
        if (event.isClick) {
            // Calling an empty std::function would throw std::bad_function_call; without a locator
            // a click counts as a button not found.
            const std::optional<glm::vec2> at =
                buttons ? buttons(event.button, event.buttonIndex) : std::nullopt;
            if (!at) {
                throw InputScriptError(fmt::format("{}: entry {}: there is no button \"{}\"{}",
                                                   source_, event.entry, Excerpt(event.button),
                                                   event.buttonIndex == 0
                                                       ? std::string()
                                                       : fmt::format(" [{}]", event.buttonIndex)));
            }
            queue.Push(PointerEvent{PointerPhase::Down, event.pointerId, *at});
            queue.Push(PointerEvent{PointerPhase::Up, event.pointerId, *at});
        } else if (event.isKey) {
            queue.Push(KeyEvent{event.key, event.down});
        } else {
            // On a 1000 by 500 screen the fractions (0.2, 0.5) become pixel (200, 250).
            queue.Push(PointerEvent{event.phase, event.pointerId, event.viewport * size});
        }
    }
}

}  // namespace engine
