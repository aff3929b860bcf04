#pragma once
// What the event system tells UI components about a pointer (the mouse or a finger), and the
// interfaces a component implements to hear it. A component takes part by deriving from the
// interfaces it needs besides Component:
//
//     class Joystick : public engine::Component, public engine::ui::IPointerDownHandler,
//                      public engine::ui::IDragHandler, public engine::ui::IPointerUpHandler {
//         void OnPointerDown(const engine::ui::PointerEventData& data) override;
//         ...
//     };
//
// Only components that are active and enabled hear anything.

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    /// 0 for the mouse; touches count from 1.
    int pointerId = 0;
    /// Screen pixels, origin at the bottom-left, y up.
    glm::vec2 position{0, 0};
    /// Where this pointer went down.
    glm::vec2 pressPosition{0, 0};
    /// Movement since this pointer's previous event; zero on the press.
    glm::vec2 delta{0, 0};
    /// The topmost raycast target under the pointer at this event, or null.
    GameObject* hovered = nullptr;
    /// The object that took the press (its down handler, or failing one its click handler), or
    /// null.
    GameObject* pointerPress = nullptr;
};

/// The pointer went down over this object or one of its children (the nearest object with a
/// down handler hears it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// The pointer moved while held after going down over this object or one of its children,
/// wherever it is now.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

/// The pointer that went down over this object was released, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// The pointer went down and was released over this object (or its children).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
