#pragma once
// The engine log: the process's one stream of text lines, each with a severity. Lines go to the
// terminal (stderr, rich-text tags stripped) and to listeners (text exactly as written, tags
// kept), which is how the in-game console and the tests read them. Safe to call from any thread;
// listeners run on the thread that logs.

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogListener = std::function<void(LogLevel, std::string_view)>;

/// Writes one line when `level` is at or above the minimum level.
void Log(LogLevel level, std::string_view text);

/// True when a line at `level` would be written.
bool IsLogLevelEnabled(LogLevel level);
/// Lines below `level` are dropped, for the terminal and the listeners alike. Info by default.
void SetMinimumLogLevel(LogLevel level);
LogLevel MinimumLogLevel();

/// Adds a listener and returns its id. A listener added while a line is being delivered hears
/// the next line first. Throws std::invalid_argument for an empty function.
int AddLogListener(LogListener listener);
/// Removes the listener with this id (safe from inside a listener); false when there is none.
bool RemoveLogListener(int id);

/// Turns the terminal output on or off (tests switch it off); listeners hear lines either way.
void SetTerminalLogEnabled(bool enabled);
bool IsTerminalLogEnabled();

/// The text without its well-formed rich-text tags: <color=NAME>, <color=#RGB[A]>,
/// <color=#RRGGBB[AA]>, </color>, <b>, </b>, <i>, </i>, <size=N>, </size>. Any other
/// angle-bracket text is kept as it is.
std::string StripRichText(std::string_view text);

namespace detail {

template <typename... Args>
void LogFormatted(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (!IsLogLevelEnabled(level)) {
        return;
    }
    // Short lines are formatted on the stack; only long ones reach the heap.
    fmt::basic_memory_buffer<char, 256> buffer;
    fmt::format_to(std::back_inserter(buffer), format, std::forward<Args>(args)...);
    Log(level, std::string_view(buffer.data(), buffer.size()));
}

}  // namespace detail

/// fmt-style helpers; the arguments are formatted only when the level is enabled.
template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    detail::LogFormatted(LogLevel::Debug, format, std::forward<Args>(args)...);
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::LogFormatted(LogLevel::Info, format, std::forward<Args>(args)...);
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::LogFormatted(LogLevel::Warning, format, std::forward<Args>(args)...);
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::LogFormatted(LogLevel::Error, format, std::forward<Args>(args)...);
}

}  // namespace engine
