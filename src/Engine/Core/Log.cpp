/*
 * Passes each line that meets the minimum level to the terminal and then to the listeners, on the
 * calling thread. A single LogState holds the settings, the spdlog logger and the listener list,
 * and its mutex is held for the whole delivery, so lines from different threads go out one at a
 * time. A listener may itself log or change the list, so deliveries can nest, and entries are
 * erased only when none is running.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

// An entry marked removed is skipped by deliveries and by RemoveLogListener, and stays in the list
// until the outermost delivery ends.
struct ListenerEntry {
    int id;
    LogListener listener;
    bool removed = false;
};

struct LogState {
    // Recursive, so that a listener may log or change the listeners.
    std::recursive_mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool terminalEnabled = true;
    std::shared_ptr<spdlog::logger> terminal;
    // A deque keeps listeners in place while one is running and another is added.
    std::deque<ListenerEntry> listeners;
    int nextId = 1;
    // Number of Deliver calls now on the stack: 1 while a listener runs, 2 while it hears a line
    // logged by a listener.
    int deliveryDepth = 0;
    bool hasRemoved = false;

    LogState() {
        // The _st sink does no locking of its own; it relies on the state's mutex being held by
        // whoever writes.
        terminal = std::make_shared<spdlog::logger>(
            "engine", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        terminal->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Lets every level through, so that `minimum` is the one filter.
        terminal->set_level(spdlog::level::trace);
        terminal->flush_on(spdlog::level::warn);
    }
};

// Never destroyed, so that objects torn down at exit can still log.
LogState& State() {
    static LogState* const state = new LogState();
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then shown as an error.
    return spdlog::level::err;
}

void WriteTerminal(LogState& state, LogLevel level, std::string_view text) {
    if (!state.terminalEnabled) {
        return;
    }
    // Text without '<' can hold no tag, which spares building a stripped copy.
    if (text.find('<') == std::string_view::npos) {
        // The text goes in as an argument, not as the format, so braces in it print as they are.
        state.terminal->log(ToSpdlog(level), "{}", text);
    } else {
        state.terminal->log(ToSpdlog(level), "{}", StripRichText(text));
    }
}

void Deliver(LogState& state, LogLevel level, std::string_view text) {
    ++state.deliveryDepth;
    // Listeners added meanwhile are past `count`; removed ones are only marked until the end.
    const size_t count = state.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        ListenerEntry& entry = state.listeners[i];
        if (entry.removed) {
            continue;
        }
        // One failing listener neither stops the others nor leaves deliveryDepth raised. The
        // failure goes straight to the terminal, because logging it would call the same listener
        // again and could recurse without end.
        try {
            entry.listener(level, text);
        } catch (const std::exception& error) {
            WriteTerminal(state, LogLevel::Error,
                          fmt::format("A log listener failed: {}", error.what()));
        } catch (...) {
            WriteTerminal(state, LogLevel::Error, "A log listener failed");
        }
    }
    --state.deliveryDepth;
    // A nested delivery must not erase: that would shift or destroy entries the outer loop is
    // still using.
    if (state.deliveryDepth == 0 && state.hasRemoved) {
        std::erase_if(state.listeners, [](const ListenerEntry& entry) { return entry.removed; });
        state.hasRemoved = false;
    }
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) {
        return;
    }
    // The terminal first, so that a line logged by a listener prints after the one it heard.
    WriteTerminal(state, level, text);
    Deliver(state, level, text);
}

// LogFormatted asks this before formatting; Log tests the level again, as the minimum may change
// between the two locks.
bool IsLogLevelEnabled(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return level >= state.minimum;
}

void SetMinimumLogLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

LogLevel MinimumLogLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minimum;
}

int AddLogListener(LogListener listener) {
    // Calling an empty std::function throws, so it would otherwise fail at every line instead of
    // once here.
    if (!listener) {
        throw std::invalid_argument("AddLogListener: the listener is empty");
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not reused after a removal, so an old id cannot hit a newer
    // listener.
    const int id = state.nextId++;
    state.listeners.push_back(ListenerEntry{id, std::move(listener)});
    return id;
}

bool RemoveLogListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.listeners.begin(); it != state.listeners.end(); ++it) {
        // A marked entry counts as gone: removing the same id twice during a delivery returns
        // true, then false.
        if (it->id != id || it->removed) {
            continue;
        }
        if (state.deliveryDepth > 0) {
            // It may be the listener that is running: destroy it only after the delivery.
            it->removed = true;
            state.hasRemoved = true;
        } else {
            state.listeners.erase(it);
        }
        return true;
    }
    return false;
}

void SetTerminalLogEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.terminalEnabled = enabled;
}

bool IsTerminalLogEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.terminalEnabled;
}

}  // namespace engine
