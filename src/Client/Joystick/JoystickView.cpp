/*
 * Turns pointer events into stick input and a knob position. The final On... handlers count held
 * pointers and pass events to the virtual reactions, but only after Init has completed. A drag is
 * written to the input service as a raw offset in radii, formatted there, read back, settled
 * through HandleInput and read once more to place the knob. The service therefore holds the input
 * between those steps, and their order matters.
 */
#include "Client/Joystick/JoystickView.h"

#include "Client/Joystick/Deflection.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Gannet/Core/GNDebug.h"

#include <stdexcept>
#include <string>

namespace Client {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

std::logic_error ViewError(const JoystickView& view, const std::string& problem) {
    return std::logic_error("joystick '" + view.gameObject().name() + "': " + problem);
}

}  // namespace

void JoystickView::OnPointerDown(const engine::ui::PointerEventData& data) {
    // Counted even before Init has run, so that IsHeld and the matching release stay correct.
    ++found_.pointersHeld;
    if (found_.initialised) {
        PointerDownReaction(data);
    }
}

void JoystickView::OnDrag(const engine::ui::PointerEventData& data) {
    if (found_.initialised) {
        DragReaction(data);
    }
}

void JoystickView::OnPointerUp(const engine::ui::PointerEventData& data) {
    // A release can arrive after OnDisable has already cleared the count, which must not go below
    // zero.
    if (found_.pointersHeld > 0) {
        --found_.pointersHeld;
    }
    if (found_.initialised) {
        PointerUpReaction(data);
    }
}

void JoystickView::Init() {
    GNView::Init();
    // Throws when no service is bound, before anything on the view is changed.
    IInputService& service = Service();
    if (!background || !handle) {
        throw ViewError(*this, "background and handle must both be set");
    }
    // The drag divides by half of this size, so both sides must be above zero.
    if (background->rect().width <= 0.0f || background->rect().height <= 0.0f) {
        throw ViewError(*this, "the background has no size, so the stick has no radius");
    }
    found_.baseRect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!found_.baseRect) {
        throw ViewError(*this, "the view's object has no RectTransform");
    }
    engine::ui::CheckAuthoredEnum(axisOptions, Client::AxisOptions::Vertical,
                                  Client::AxisOptions::Both, *this, "JoystickView", "axisOptions");

    service.SetHandleRange(handleRange);
    service.SetDeadZone(deadZone);
    service.SetSnapX(snapX);
    service.SetSnapY(snapY);
    service.SetAxisOptions(axisOptions);

    found_.canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!found_.canvas) {
        Gannet::GNDebug::LogError("The Joystick is not placed inside a canvas");
    }

    background->SetPivot(kCentre);
    // With anchors and pivot in the middle, an anchored position of zero is the centre of the
    // base, and knob offsets count from there.
    handle->SetAnchors(kCentre, kCentre);
    handle->SetPivot(kCentre);
    handle->SetAnchoredPosition(glm::vec2(0.0f));
    // Set last, so a throw above leaves the pointer handlers ignoring events.
    found_.initialised = true;
}

void JoystickView::PointerDownReaction(const engine::ui::PointerEventData& data) {
    DragReaction(data);
}

void JoystickView::DragReaction(const engine::ui::PointerEventData& data) {
    const glm::vec2 centre = background->screenPosition();
    const glm::vec2 radius = background->rect().size() * 0.5f;
    const float scaleFactor = found_.canvas ? found_.canvas->scaleFactor() : 1.0f;
    // The pointer is in screen pixels and the radius in canvas units, hence the scale factor. For
    // a base 200 wide at scale 2, a pointer 100 pixels right of the centre gives 100 / (100 * 2) =
    // 0.5.
    inputService->SetInput((data.position - centre) / (radius * scaleFactor));
    inputService->FormatInput();
    const Deflection deflection = DeflectionOf(inputService->Input());
    // Virtual, so the dynamic flavour can shift the base here; the new centre counts from the next
    // drag on.
    HandleInput(deflection.magnitude, deflection.normalized, radius);
    // What HandleInput left: zero in the dead zone, at most the rim.
    handle->SetAnchoredPosition(inputService->Input() * radius * handleRange);
}

void JoystickView::PointerUpReaction(const engine::ui::PointerEventData& /*data*/) {
    inputService->SetInput(glm::vec2(0.0f));
    handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void JoystickView::HandleInput(float magnitude, glm::vec2 normalized, glm::vec2 /*radius*/) {
    inputService->HandleInput(magnitude, normalized);
}

glm::vec2 JoystickView::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    const engine::ui::RectTransform& baseRect = *found_.baseRect;
    glm::vec2 localPoint(0.0f);
    if (!engine::ui::ScreenPointToLocalPointInRectangle(baseRect, screenPosition, localPoint)) {
        return glm::vec2(0.0f);
    }
    // From the view's pivot to the background's anchor point in the view's rectangle.
    const glm::vec2 size = baseRect.rect().size();
    // For a 400 by 300 view with a central pivot and a background anchored at (0, 0), the local
    // point (-100, 50) becomes (100, 200).
    return localPoint - background->anchorMax() * size + baseRect.pivot() * size;
}

void JoystickView::OnDisable() {
    // The event system tells a hidden view nothing more, so a held stick lets go here rather
    // than keep steering.
    if (found_.initialised && found_.pointersHeld > 0) {
        // The reaction is virtual, so a floating base is hidden as well. Empty event data will do,
        // because the reactions here do not read it.
        PointerUpReaction(engine::ui::PointerEventData{});
    }
    // Cleared outside the condition, so presses counted before Init are dropped too.
    found_.pointersHeld = 0;
}

IInputService& JoystickView::Service() const {
    if (!inputService) {
        throw ViewError(*this, "no IInputService is bound in the container");
    }
    return *inputService;
}

}  // namespace Client
