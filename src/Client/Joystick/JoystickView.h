#pragma once
// The on-screen virtual joystick: a UI view that turns pointer presses and drags over its area
// into the input service's stick input, measured in radii of its round base (`background`),
// and moves the knob (`handle`) to match. This base is the fixed flavour's whole behaviour;
// FloatingJoystickView and DynamicJoystickView change where the base shows. Game logic never
// looks at the view, only at IInputService.
//
// Our canvases all draw as screen overlays, so screen points map to the UI without a camera.
// A view outside any canvas logs an error at Init and measures drags in plain pixels.

#include "Client/Joystick/AxisOptions.h"
#include "Client/Services/IInputService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/GNView.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class Canvas;
}

namespace Client {

class JoystickView : public Gannet::GNView,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IPointerUpHandler {
    GN_TYPE(JoystickView, Gannet::GNView)
public:
    static void DescribeInjection(Gannet::GNInjection<JoystickView>& injection) {
        injection.Field(&JoystickView::inputService);
    }
    /// The authored fields, for this class and its flavours.
    template <class T>
    static void DescribeFields(engine::FieldList<T>& fields) {
        fields.Field("noGraphicMode", &JoystickView::noGraphicMode)
            .Field("handleRange", &JoystickView::handleRange)
            .Field("deadZone", &JoystickView::deadZone)
            .Field("axisOptions", &JoystickView::axisOptions)
            .Field("snapX", &JoystickView::snapX)
            .Field("snapY", &JoystickView::snapY)
            .Field("background", &JoystickView::background)
            .Field("handle", &JoystickView::handle);
    }

    /// The floating and dynamic flavours never show the base.
    bool noGraphicMode = false;
    /// How far the knob travels, as a fraction of the base's radius.
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    Client::AxisOptions axisOptions = Client::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    /// The round base; its size sets the radius. Must be set.
    engine::ui::RectTransform* background = nullptr;
    /// The knob, a child of the base. Must be set.
    engine::ui::RectTransform* handle = nullptr;

    /// Whether a pointer that went down on the view is still held.
    bool IsHeld() const { return found_.pointersHeld > 0; }

    // The event system's notifications: each runs the flavour's reaction once Init has run.
    void OnPointerDown(const engine::ui::PointerEventData& data) final;
    void OnDrag(const engine::ui::PointerEventData& data) final;
    void OnPointerUp(const engine::ui::PointerEventData& data) final;

protected:
    /// Pushes the settings into the service, finds the view's rectangle and canvas and centres
    /// the knob. Throws std::logic_error, which leaves the view inert, when no input service is
    /// bound, when the background or the handle is not set, when the background has no size,
    /// or when the view's object has no RectTransform.
    void Init() override;
    /// Base: the drag reaction.
    virtual void PointerDownReaction(const engine::ui::PointerEventData& data);
    /// Base: the stick input from the pointer's offset from the base's centre, settled by
    /// HandleInput, and the knob placed by it.
    virtual void DragReaction(const engine::ui::PointerEventData& data);
    /// Base: zero input, knob centred.
    virtual void PointerUpReaction(const engine::ui::PointerEventData& data);
    /// Settles a deflection of `magnitude` radii along `normalized`, for a base of `radius`
    /// canvas units per axis. Base: the service's HandleInput.
    virtual void HandleInput(float magnitude, glm::vec2 normalized, glm::vec2 radius);
    /// The anchored position at which the background sits under `screenPosition`; zero when the
    /// point cannot be mapped into the view's rectangle.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;

    void OnDisable() override;

    /// The bound service. Throws std::logic_error when none is bound.
    IInputService& Service() const;

    IInputService* inputService = nullptr;

private:
    // What Init finds. A copy (a clone) starts without it and finds its own at its Init.
    struct Found {
        Found() = default;
        Found(const Found& /*other*/) {}
        Found& operator=(const Found&) = delete;

        engine::ui::RectTransform* baseRect = nullptr;
        engine::ui::Canvas* canvas = nullptr;
        bool initialised = false;
        int pointersHeld = 0;
    };

    Found found_;
};

}  // namespace Client
