/*
 * Adds the pull on the base to the floating joystick, between the measuring of a drag and the
 * settling of its input.
 */
#include "Client/Joystick/DynamicJoystickView.h"

#include "Engine/UI/RectTransform.h"

namespace Client {

void DynamicJoystickView::Init() {
    Service().SetMoveThreshold(moveThreshold);
    FloatingJoystickView::Init();
}

void DynamicJoystickView::HandleInput(float magnitude, glm::vec2 normalized, glm::vec2 radius) {
    if (!inputService->IsActive()) {
        return;
    }
    const float threshold = inputService->MoveThreshold();
    if (magnitude > threshold) {
        // With a threshold of 1, a magnitude of 1.5 and a radius of 100, the base moves 50 units
        // toward the finger.
        background->SetAnchoredPosition(background->anchoredPosition() +
                                        normalized * (magnitude - threshold) * radius);
    }
    JoystickView::HandleInput(magnitude, normalized, radius);
}

}  // namespace Client
