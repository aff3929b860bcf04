#include "Engine/App/WindowDriver.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Render/FontAtlas.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/UiDrawList.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The game is tuned for 60 frames a second; the first frame has no measured time.
constexpr double kFirstFrameTime = 1.0 / 60.0;
// Touches are numbered 1..kMaxTouches; more fingers than that are ignored.
constexpr int kMaxTouches = 10;

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

}  // namespace

struct WindowDriver::Platform {
    Runtime& runtime;
    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    ui::UiDrawList uiList;
    Image screenshot;

    bool mouseDown = false;
    std::array<SDL_FingerID, kMaxTouches> touches{};
    std::array<bool, kMaxTouches> touchUsed{};
    int appliedSwapInterval = -2;  // none applied yet
    bool appliedNeverSleep = false;
    bool closed = false;

    Platform(Runtime& owner, const WindowSettings& windowSettings)
        : runtime(owner), settings(windowSettings) {}
    ~Platform() {
        renderer.reset();  // its GL objects go before the context
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        // All of SDL, not only video: its D-Bus connection is closed only then.
        SDL_Quit();
    }

    void Open();
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void PushMouse(PointerPhase phase, int x, int y);
    void PushTouch(const SDL_TouchFingerEvent& event);
    void UpdateScreen();
    void ApplyRequests();
    void Present(bool last);
    void Pace(Clock::time_point frameStart) const;
};

void WindowDriver::Platform::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(fmt::format("no display to open a window on ({})", SDL_GetError()), true);
    }
    // SDL falls back on drivers that show nothing; they serve only when asked for by name
    // (SDL_VIDEODRIVER=offscreen renders screenshots without any display).
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw WindowError(
            fmt::format("no display to open a window on (only SDL's {} driver is available)",
                        driver),
            true);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("Beach", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width, settings.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw WindowError(fmt::format("cannot open a window ({})", SDL_GetError()), false);
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        throw WindowError(fmt::format("cannot get an OpenGL 3.3 core context ({})", SDL_GetError()),
                          false);
    }
    try {
        renderer = std::make_unique<Renderer>(
            runtime.catalog, settings.fontFile.empty() ? DefaultFontFile() : settings.fontFile);
    } catch (const std::runtime_error& error) {
        throw WindowError(fmt::format("cannot start the renderer: {}", error.what()), false);
    }
    UpdateScreen();
}

void WindowDriver::Platform::UpdateScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen& screen = runtime.screen;
    if (width != screen.width || height != screen.height) {
        screen.Resize(width, height);
    }
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    screen.refreshRate =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

void WindowDriver::Platform::PushMouse(PointerPhase phase, int x, int y) {
    // Events come in window units; the screen is in drawable pixels (more on high-DPI screens).
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const Screen& screen = runtime.screen;
    const float scaleX = windowWidth > 0 ? static_cast<float>(screen.width) / windowWidth : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(screen.height) / windowHeight : 1.0f;
    runtime.input.Push(PointerEvent{
        phase,
        0,
        {static_cast<float>(x) * scaleX, static_cast<float>(screen.height) - y * scaleY}});
}

void WindowDriver::Platform::PushTouch(const SDL_TouchFingerEvent& event) {
    int slot = -1;
    for (int i = 0; i < kMaxTouches && slot < 0; ++i) {
        if (touchUsed[static_cast<std::size_t>(i)] &&
            touches[static_cast<std::size_t>(i)] == event.fingerId) {
            slot = i;
        }
    }
    if (event.type == SDL_FINGERDOWN && slot < 0) {
        for (int i = 0; i < kMaxTouches && slot < 0; ++i) {
            if (!touchUsed[static_cast<std::size_t>(i)]) {
                slot = i;
                touchUsed[static_cast<std::size_t>(i)] = true;
                touches[static_cast<std::size_t>(i)] = event.fingerId;
            }
        }
    }
    if (slot < 0) {
        return;
    }
    PointerPhase phase = PointerPhase::Drag;
    if (event.type == SDL_FINGERDOWN) {
        phase = PointerPhase::Down;
    } else if (event.type == SDL_FINGERUP) {
        phase = PointerPhase::Up;
        touchUsed[static_cast<std::size_t>(slot)] = false;
    }
    const Screen& screen = runtime.screen;
    runtime.input.Push(PointerEvent{phase,
                                    slot + 1,
                                    {event.x * static_cast<float>(screen.width),
                                     (1.0f - event.y) * static_cast<float>(screen.height)}});
}

void WindowDriver::Platform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and buttons let go while away would otherwise stay held.
            runtime.keyboard.ReleaseAll();
            if (mouseDown) {
                mouseDown = false;
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                PushMouse(PointerPhase::Up, x, y);
            }
            break;
        default:
            break;
    }
}

void WindowDriver::Platform::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (event.key.repeat) {
                    break;
                }
                const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
                if (!key) {
                    break;
                }
                const bool down = event.type == SDL_KEYDOWN;
                runtime.input.Push(KeyEvent{*key, down});
                if (*key == Key::F11 && down) {
                    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
                    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            }
            // Touches also arrive as mouse events; those are left to the touch events.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    PushMouse(PointerPhase::Down, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
                    PushMouse(PointerPhase::Drag, event.motion.x, event.motion.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    PushMouse(PointerPhase::Up, event.button.x, event.button.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                PushTouch(event.tfinger);
                break;
            default:
                break;
        }
    }
}

void WindowDriver::Platform::ApplyRequests() {
    const int interval = runtime.time.vSyncCount();
    if (interval != appliedSwapInterval) {
        // Intervals above 1 are not offered everywhere; every second refresh then becomes each.
        if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) {
            SDL_GL_SetSwapInterval(1);
        }
        appliedSwapInterval = interval;
    }
    const bool neverSleep = runtime.screen.neverSleep;
    if (neverSleep != appliedNeverSleep) {
        if (neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
        appliedNeverSleep = neverSleep;
    }
}

void WindowDriver::Platform::Present(bool last) {
    ui::CollectUiDrawList(runtime.graph, runtime.screen, uiList);
    renderer->Render(runtime.graph, runtime.screen, uiList);
    if (last && !settings.screenshot.empty()) {
        renderer->ReadPixels(runtime.screen.width, runtime.screen.height, screenshot);
    }
    SDL_GL_SwapWindow(window);
}

void WindowDriver::Platform::Pace(Clock::time_point frameStart) const {
    // With vertical sync the swap paces the frames; without it, the target frame rate does.
    const int target = runtime.time.targetFrameRate();
    if (runtime.time.vSyncCount() > 0 || target <= 0) {
        return;
    }
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
}

WindowDriver::WindowDriver(Runtime& runtime, const WindowSettings& settings)
    : platform_(std::make_unique<Platform>(runtime, settings)) {
    platform_->Open();
    runtime.audio.Open(AudioOutput::Device);
}

WindowDriver::~WindowDriver() = default;

WindowSummary WindowDriver::Run() {
    Platform& p = *platform_;
    Runtime& runtime = p.runtime;
    const Clock::time_point start = Clock::now();
    const double startTime = runtime.time.unscaledTime();
    WindowSummary summary;
    Clock::time_point previous = start;
    bool shotTaken = false;
    while (!p.closed && !runtime.quitRequested() &&
           (p.settings.frames <= 0 || summary.frames < p.settings.frames)) {
        const Clock::time_point frameStart = Clock::now();
        const double dt = summary.frames == 0
                              ? kFirstFrameTime
                              : std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;
        p.PollEvents();
        if (p.closed) {
            break;
        }
        p.ApplyRequests();
        if (p.settings.inputScript) {
            p.settings.inputScript->PushDue(runtime.time.unscaledTime(), runtime.screen,
                                            runtime.input);
        }
        runtime.loop.RunFrame(dt);
        ++summary.frames;
        const bool last = runtime.quitRequested() ||
                          (p.settings.frames > 0 && summary.frames >= p.settings.frames);
        p.Present(last);
        shotTaken = shotTaken || last;
        p.Pace(frameStart);
    }
    if (!p.settings.screenshot.empty()) {
        // Closed by the player: the shot is of the scene as it was left.
        if (!shotTaken) {
            p.Present(true);
        }
        WritePng(p.settings.screenshot, p.screenshot, RowOrder::BottomUp);
    }
    summary.simulatedSeconds = runtime.time.unscaledTime() - startTime;
    summary.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    summary.objectsAlive = runtime.graph.objectCount();
    summary.drawCalls = p.renderer->stats().drawCalls;
    return summary;
}

}  // namespace engine
