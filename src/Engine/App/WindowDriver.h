#pragma once
// Runs the game in a window: SDL2 for the window, the OpenGL 3.3 context and the platform's
// events, the engine's renderer for the picture. Each frame: the window's events become the
// runtime's input (the mouse is pointer 0, touches count from 1, positions in pixels from the
// bottom-left), the frame loop runs for the real time that passed, then the scene and the UI are
// drawn and shown. F11 switches between a window and the full screen. Frame pacing follows the
// clock's vertical-sync count and target frame rate; the screen follows the window's size and
// the display's refresh rate, and honours the never-sleep request. With an overlay, the events
// it takes (typing in its console, clicks on its windows) do not reach the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class DebugOverlay;
class InputScript;
class Runtime;

/// The window could not be opened. `noDisplay` when there is no display to open it on (the
/// game can still run headless).
class WindowError : public std::runtime_error {
public:
    WindowError(const std::string& message, bool noDisplay)
        : std::runtime_error(message), noDisplay_(noDisplay) {}
    bool noDisplay() const { return noDisplay_; }

private:
    bool noDisplay_;
};

struct WindowSettings {
    /// The window's size in screen units at start.
    int width = 1280;
    int height = 720;
    /// Stop after this many frames; 0 runs until the window closes or the game quits.
    std::int64_t frames = 0;
    /// Where to write a PNG of the last frame; empty for none.
    std::filesystem::path screenshot{};
    /// The font of all text; empty for the one the build found.
    std::filesystem::path fontFile{};
    /// Timed input replayed with the player's own, or null; it must outlive the run.
    InputScript* inputScript = nullptr;
    /// The developer's overlay (the backquote key shows and hides it), or null for none: then
    /// nothing of the overlay's library is started. It must outlive the driver.
    DebugOverlay* overlay = nullptr;
};

struct WindowSummary {
    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    int objectsAlive = 0;
    /// Draw calls of the last frame.
    int drawCalls = 0;
};

class WindowDriver {
public:
    /// Opens the window and its OpenGL context and builds the renderer. Throws WindowError.
    WindowDriver(Runtime& runtime, const WindowSettings& settings);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    /// Runs until the frame count, the window closing or the game asking to quit. Writes the
    /// screenshot after the last frame; throws std::runtime_error when it cannot be written.
    WindowSummary Run();

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};

}  // namespace engine
