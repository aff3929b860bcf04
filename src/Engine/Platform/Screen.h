#pragma once
// The screen the game is shown on, a contract between the platform drivers (which fill in what
// they know: the window's size, the display's refresh rate, the safe area) and the modules that
// draw on it or read pointers from it. The game reads it and sets its requests (never sleep).
// The headless driver keeps a virtual screen so the UI and the camera work without a display.

#include "Engine/Math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    /// Size in pixels.
    int width = 1280;
    int height = 720;
    /// Refresh rate of the screen's current mode in Hz; 0 when the driver reports none.
    int refreshRate = 0;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    /// The part of the screen clear of notches and rounded corners, in pixels with the origin at
    /// the bottom-left; the whole screen on desktop.
    Rect safeArea{0, 0, 1280, 720};
    /// Keep the screen from dimming or sleeping while the game runs (a request to the driver).
    bool neverSleep = false;

    /// Sets the size and makes the safe area the whole screen.
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = {0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
        orientation =
            newWidth >= newHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
};

}  // namespace engine
