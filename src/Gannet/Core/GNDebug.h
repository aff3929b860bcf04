#pragma once
// The framework's log front. Every line the framework and the game log goes through GNDebug and
// stays silent unless the debug flag is on (development builds); lines then go to the engine log
// at the matching severity, naming a context object when one is given. GNDebug also keeps the
// debug rays for a renderer to draw and asks the in-game console to clear. Main thread only.

#include "Engine/Core/Log.h"
#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/GNNumberFormat.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace Gannet {

/// The scene object a line is about; the line names it. Null means none.
class GNLogContext {
public:
    GNLogContext() = default;
    GNLogContext(std::nullptr_t) {}
    GNLogContext(const engine::GameObject* object) : object_(object) {}
    /// The component's object.
    GNLogContext(const engine::Component* component);

    const engine::GameObject* object() const { return object_; }

private:
    const engine::GameObject* object_ = nullptr;
};

/// A line for a debug renderer: from start to start + direction, for framesLeft more frames.
struct GNDebugRay {
    glm::vec3 start;
    glm::vec3 direction;
    glm::vec4 colour;
    int framesLeft;
};

/// Arguments a log format takes.
template <class... Args>
concept GNLogArgs = (std::constructible_from<GNFormatArg, const Args&> && ...);

class GNDebug {
public:
    GNDebug() = delete;

    /// Rays beyond this many in a frame are dropped, so a run without a renderer stays bounded.
    static constexpr std::size_t kMaxRays = 4096;
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    /// True until the context root decides otherwise.
    static bool IsDebug() { return isDebug_; }
    /// With a value: stores it, then raises OnDebugStateSet with it. Without one: nothing.
    static void SetDebug(std::optional<bool> value);
    /// Raised with the new flag by every SetDebug that has a value.
    static GNDebugNotification<bool>& OnDebugStateSet();
    /// Raised by Clear; the in-game console empties its history on it.
    static GNDebugNotification<>& OnClear();

    // Logging, only while the debug flag is on. The (format, args...) forms write the composite
    // format with the arguments (GNNumberFormat::Composite, which throws on a malformed format);
    // with no arguments the format is written unchanged, so callers may pass finished text.
    // A context names its object at the end of the line: "text (context: Name)".

    static void Log(std::string_view message, GNLogContext context = {}) {
        Write(engine::LogLevel::Info, context, message);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 && GNLogArgs<Args...>) static void Log(std::string_view format,
                                                                        const Args&... args) {
        WriteFormatted(engine::LogLevel::Info, {}, format, args...);
    }
    template <class... Args>
    requires GNLogArgs<Args...>
    static void Log(GNLogContext context, std::string_view format, const Args&... args) {
        WriteFormatted(engine::LogLevel::Info, context, format, args...);
    }

    static void LogWarning(std::string_view message, GNLogContext context = {}) {
        Write(engine::LogLevel::Warning, context, message);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             GNLogArgs<Args...>) static void LogWarning(std::string_view format,
                                                        const Args&... args) {
        WriteFormatted(engine::LogLevel::Warning, {}, format, args...);
    }
    template <class... Args>
    requires GNLogArgs<Args...>
    static void LogWarning(GNLogContext context, std::string_view format, const Args&... args) {
        WriteFormatted(engine::LogLevel::Warning, context, format, args...);
    }

    static void LogError(std::string_view message, GNLogContext context = {}) {
        Write(engine::LogLevel::Error, context, message);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             GNLogArgs<Args...>) static void LogError(std::string_view format,
                                                      const Args&... args) {
        WriteFormatted(engine::LogLevel::Error, {}, format, args...);
    }
    template <class... Args>
    requires GNLogArgs<Args...>
    static void LogError(GNLogContext context, std::string_view format, const Args&... args) {
        WriteFormatted(engine::LogLevel::Error, context, format, args...);
    }

    /// An error line "<type of the error>: <its message>", only while the flag is on.
    static void LogException(const std::exception& error, GNLogContext context = {});

    /// Keeps a ray for the debug renderer for `frames` frames (one by default), only while the
    /// flag is on. Throws std::invalid_argument for frames below 1.
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction,
                        const glm::vec4& colour = kWhite, int frames = 1);
    /// The rays to draw this frame.
    static std::span<const GNDebugRay> Rays();
    /// Counts a drawn frame off every ray and drops those whose frames are over; the renderer
    /// calls it once per frame after drawing.
    static void AdvanceRays();
    static void ClearRays();

    /// Stops in the debugger when one is attached and the flag is on; otherwise nothing.
    static void Break();
    /// True when a debugger traces this process.
    static bool IsDebuggerAttached();

    /// Always, whatever the flag: asks the developer console to clear (raises OnClear).
    static void Clear();

private:
    static void Write(engine::LogLevel level, GNLogContext context, std::string_view text);
    static void WriteComposite(engine::LogLevel level, GNLogContext context,
                               std::string_view format, std::span<const GNFormatArg> args);

    template <class... Args>
    static void WriteFormatted(engine::LogLevel level, GNLogContext context,
                               std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            Write(level, context, format);
        } else if (isDebug_) {
            const GNFormatArg list[] = {GNFormatArg(args)...};
            WriteComposite(level, context, format, list);
        }
    }

    static inline bool isDebug_ = true;
};

}  // namespace Gannet
