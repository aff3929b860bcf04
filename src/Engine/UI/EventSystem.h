#pragma once
// Routes pointer events to UI elements. A press goes to the topmost element under the pointer
// that is a raycast target (see UiElementList::Raycast) and from there up the UI hierarchy to
// the nearest object with a down handler; that object (or, without one, the nearest with a
// click handler) takes the press. Drags go to the nearest drag handler found from the pressed
// element, and the release to the object that took the press, wherever the pointer is by then;
// a click follows the release when the pointer is still over the object that took the press.
// Each pointer id is followed on its own. An object that went inactive or away since the press
// hears nothing more of it.

#include "Engine/Input/Input.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;
class UiElementList;

class EventSystem {
public:
    /// Routes one event against the current elements.
    void Route(const PointerEvent& event, const UiElementList& elements);

    /// Whether the last event of this pointer was over a raycast target.
    bool IsPointerOverUI(int pointerId = 0) const;
    /// Whether this pointer is held down (pressed and not yet released).
    bool IsPointerPressed(int pointerId = 0) const;

private:
    // An element remembered across frames: its address and its id, checked against the current
    // elements before use.
    struct ElementRef {
        RectTransform* rect = nullptr;
        int rectId = 0;
    };
    struct PointerState {
        int pointerId = 0;
        bool pressed = false;
        bool overUi = false;
        glm::vec2 position{0, 0};
        glm::vec2 pressPosition{0, 0};
        ElementRef press;
        ElementRef drag;
    };

    PointerState& StateOf(int pointerId);
    const PointerState* FindState(int pointerId) const;
    static GameObject* Resolve(const ElementRef& ref, const UiElementList& elements);
    void Press(PointerState& state, GameObject* hit, const PointerEvent& event);
    void Drag(PointerState& state, GameObject* hit, const UiElementList& elements,
              const PointerEvent& event);
    void Release(PointerState& state, GameObject* hit, const UiElementList& elements,
                 const PointerEvent& event);

    std::vector<PointerState> pointers_;
};

}  // namespace engine::ui
