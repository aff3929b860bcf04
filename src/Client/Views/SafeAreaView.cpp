/*
 * Fits a panel to the part of the screen that is free for UI. PreInit finds the panel and applies
 * the area once, then Update polls every frame through Refresh, which stops early unless the area,
 * size or orientation has changed. GetSafeArea supplies pixels, from the screen or from a
 * simulated phone's fractions, and ApplySafeArea turns them back into anchors between 0 and 1. The
 * simulated phone is static, so changing it moves every panel at its next refresh.
 */
#include "Client/Views/SafeAreaView.h"

#include "Engine/App/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/GNDebug.h"

#include <array>

namespace Client {

namespace {

// Normalised safe areas (x, y, width, height as fractions of the screen) of the simulated
// phones: portrait, then landscape.
using SimulatedAreas = std::array<engine::Rect, 2>;
constexpr SimulatedAreas NSA_iPhoneX{{
    {0.0f, 0.04187192f, 1.0f, 0.9039409f},
    {0.054187194f, 0.056f, 0.89162564f, 0.944f},
}};
constexpr SimulatedAreas NSA_iPhoneXsMax{{
    {0.0f, 0.03794643f, 1.0f, 0.9129464f},
    {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f},
}};
// The two Pixel3XL tables share their portrait entry. In landscape this one leaves the free strip
// at the right edge, and the next one leaves it at the left.
constexpr SimulatedAreas NSA_Pixel3XL_LSL{{
    {0.0f, 0.0f, 1.0f, 0.94222975f},
    {0.0f, 0.0f, 0.94222975f, 1.0f},
}};
constexpr SimulatedAreas NSA_Pixel3XL_LSR{{
    {0.0f, 0.0f, 1.0f, 0.94222975f},
    {0.05777027f, 0.0f, 0.94222975f, 1.0f},
}};

// The simulated phone's table; null for None.
const SimulatedAreas* AreasOf(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX:
            return &NSA_iPhoneX;
        case SimDevice::iPhoneXsMax:
            return &NSA_iPhoneXsMax;
        case SimDevice::Pixel3XL_LSL:
            return &NSA_Pixel3XL_LSL;
        case SimDevice::Pixel3XL_LSR:
            return &NSA_Pixel3XL_LSR;
        case SimDevice::None:
            break;
    }
    return nullptr;
}

}  // namespace

void SafeAreaView::PreInit() {
    fitted_.panel = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!fitted_.panel) {
        Gannet::GNDebug::LogError("Cannot apply safe area - no RectTransform found on " +
                                  gameObject().name());
        // The panel is still null here, so a Refresh that comes later returns at once.
        graph().Destroy(gameObject());
        return;
    }
    Refresh();
}

void SafeAreaView::Update() {
    Refresh();
}

void SafeAreaView::Refresh() {
    if (!fitted_.panel) {
        return;
    }
    const engine::Rect area = GetSafeArea();
    const engine::Screen& screen = CurrentScreen();
    const glm::ivec2 screenSize(screen.width, screen.height);
    // The last orientation is empty before the first refresh and equals no real one, so the first
    // call always goes on to apply.
    if (area == fitted_.lastSafeArea && screenSize == fitted_.lastScreenSize &&
        fitted_.lastOrientation == screen.orientation) {
        return;
    }
    // The size and orientation are recorded here, while the area is recorded in ApplySafeArea.
    fitted_.lastScreenSize = screenSize;
    fitted_.lastOrientation = screen.orientation;
    ApplySafeArea(area);
}

engine::Rect SafeAreaView::GetSafeArea() const {
    const engine::Screen& screen = CurrentScreen();
    const SimulatedAreas* simulated = AreasOf(sim_);
    if (!simulated) {
        return screen.safeArea;
    }
    // A square screen counts as landscape. For iPhoneX on a 1000 by 2000 screen the portrait entry
    // gives x 0, y about 83.7, width 1000 and height about 1807.9.
    const bool portrait = screen.width < screen.height;
    const engine::Rect& normalised = (*simulated)[portrait ? 0 : 1];
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    return {normalised.x * width, normalised.y * height, normalised.width * width,
            normalised.height * height};
}

void SafeAreaView::ApplySafeArea(engine::Rect area) {
    // Kept before the conform switches widen the area, because Refresh compares it with the
    // unwidened one. Storing the widened area could make the two differ every frame and apply
    // again each time.
    fitted_.lastSafeArea = area;
    const engine::Screen& screen = CurrentScreen();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    if (!conformX) {
        area.x = 0.0f;
        area.width = width;
    }
    if (!conformY) {
        area.y = 0.0f;
        area.height = height;
    }
    // The size check keeps the divisions below from dividing by zero.
    if (fitted_.panel && screen.width > 0 && screen.height > 0) {
        // On a 1000 by 2000 screen an area at y 100 with height 1800 gives anchors 0.05 and 0.95
        // vertically.
        const glm::vec2 anchorMin(area.x / width, area.y / height);
        const glm::vec2 anchorMax((area.x + area.width) / width, (area.y + area.height) / height);
        // An area that reaches below 0 leaves the panel with the anchors it had.
        if (anchorMin.x >= 0.0f && anchorMin.y >= 0.0f && anchorMax.x >= 0.0f &&
            anchorMax.y >= 0.0f) {
            fitted_.panel->SetAnchors(anchorMin, anchorMax);
        }
    }
    // The logged area is the one after the conform switches, so a free axis shows the full extent.
    if (logging) {
        Gannet::GNDebug::Log(
            "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, "
            "h={6}",
            gameObject().name(), area.x, area.y, area.width, area.height, screen.width,
            screen.height);
    }
}

const engine::Screen& SafeAreaView::CurrentScreen() const {
    return engine::Runtime::Of(graph()).screen;
}

}  // namespace Client
