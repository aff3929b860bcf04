#pragma once
// Keeps a UI panel inside the screen's safe area (clear of notches, rounded corners and system
// bars) by setting the panel's anchors, and follows changes of the safe area, the screen size
// and the orientation. On a desktop it can stand in the safe area of a few phones
// (SetSim, from --simulate-device).

#include "Client/Views/SimDevice.h"
#include "Engine/Math/Rect.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine::ui {
class RectTransform;
}

namespace Client {

class SafeAreaView : public Gannet::GNView {
    GN_TYPE(SafeAreaView, Gannet::GNView)
public:
    static void DescribeFields(engine::FieldList<SafeAreaView>& fields) {
        fields.Field("conformX", &SafeAreaView::conformX)
            .Field("conformY", &SafeAreaView::conformY)
            .Field("logging", &SafeAreaView::logging);
    }

    /// The simulated phone, shared by every panel; None (the screen's own safe area) at first.
    static SimDevice Sim() { return sim_; }
    static void SetSim(SimDevice device) { sim_ = device; }

    /// Keep the panel within the safe area horizontally, vertically.
    bool conformX = true;
    bool conformY = true;
    /// Log each area applied.
    bool logging = false;

    /// Applies the safe area when it, the screen's size or its orientation changed since the
    /// last time (always the first time).
    void Refresh();
    /// In pixels, origin bottom-left: the screen's safe area, or the simulated phone's
    /// (its portrait entry on a screen narrower than high, else its landscape one).
    engine::Rect GetSafeArea() const;
    /// Anchors the panel to `area`, or to the whole screen along an axis it need not conform
    /// to. Nothing is anchored on a screen without size, nor to an area reaching below 0.
    void ApplySafeArea(engine::Rect area);

protected:
    /// Takes the panel (the object's RectTransform) and applies the area; an object without
    /// one is logged and destroyed.
    void PreInit() override;
    void Update() override;

private:
    // What the panel was last fitted to. A copy (a clone) starts afresh, so its first refresh
    // applies.
    struct Fitted {
        Fitted() = default;
        Fitted(const Fitted& /*other*/) {}
        Fitted& operator=(const Fitted&) = delete;

        engine::ui::RectTransform* panel = nullptr;
        engine::Rect lastSafeArea{};
        glm::ivec2 lastScreenSize{0, 0};
        // None before the first refresh; no screen reports that.
        std::optional<engine::ScreenOrientation> lastOrientation;
    };

    const engine::Screen& CurrentScreen() const;

    static inline SimDevice sim_ = SimDevice::None;
    Fitted fitted_;
};

}  // namespace Client
