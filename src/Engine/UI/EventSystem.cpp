/*
 * Turns each pointer event into handler calls on scene objects. Route finds the pointer's state,
 * raycasts the element list once and passes the hit to the step for the event's phase. Press
 * remembers which elements took the press and the drag; Drag and Release look them up again in the
 * list given with their own event. State is written before a handler is called and not touched
 * afterwards, so handlers that query the event system see the new values.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiElementList.h"
#include "Engine/UI/UiParts.h"

#include <exception>

namespace engine::ui {

namespace {

// The cast goes sideways from Component to an interface the concrete class may also derive from,
// so it has to be a dynamic_cast.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The nearest object at or above the hit one, within its UI hierarchy, with a live handler.
template <class Handler>
GameObject* FindHandler(GameObject* hit) {
    GameObject* object = hit;
    while (object) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
        Transform* parent = object->transform().parent();
        // The climb ends at the first parent without a RectTransform, so a handler above a plain
        // object is not found.
        object = parent && RectTransformOf(parent->gameObject()) ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Tells every live handler on the object. By index: a handler may add components.
template <class Handler>
void Send(GameObject& object, void (Handler::*method)(const PointerEventData&),
          const PointerEventData& data, const char* what) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->isActiveAndEnabled()) {
            continue;
        }
        // A std::exception from one handler is logged and the remaining handlers still run.
        // Anything else thrown leaves through Route.
        try {
            (handler->*method)(data);
        } catch (const std::exception& error) {
            LogError("UI {} on '{}': {}", what, object.name(), error.what());
        }
    }
}

}  // namespace

void EventSystem::Route(const PointerEvent& event, const UiElementList& elements) {
    PointerState& state = StateOf(event.pointerId);
    // Only objects are kept past this point: a handler may rebuild the element list.
    const UiElement* element = elements.Raycast(event.position);
    GameObject* hit = element ? element->object : nullptr;
    // Set before the phase is looked at, so even a drag or release that is ignored for want of a
    // press updates it.
    state.overUi = hit != nullptr;
    switch (event.phase) {
        case PointerPhase::Down:
            Press(state, hit, event);
            break;
        case PointerPhase::Drag:
            Drag(state, hit, elements, event);
            break;
        case PointerPhase::Up:
            Release(state, hit, elements, event);
            break;
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerState* state = FindState(pointerId);
    return state && state->overUi;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    const PointerState* state = FindState(pointerId);
    return state && state->pressed;
}

// Entries are kept after the release, which lets IsPointerOverUI go on answering from the last
// event. Adding an id may move the vector's storage, so a returned reference holds only until the
// next new id.
EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    for (PointerState& state : pointers_) {
        if (state.pointerId == pointerId) {
            return state;
        }
    }
    PointerState& added = pointers_.emplace_back();
    added.pointerId = pointerId;
    return added;
}

// The id is compared along with the address because a new RectTransform may be allocated where a
// destroyed one was.
GameObject* EventSystem::Resolve(const ElementRef& ref, const UiElementList& elements) {
    const UiElement* element = elements.Find(ref.rect, ref.rectId);
    return element ? element->object : nullptr;
}

const EventSystem::PointerState* EventSystem::FindState(int pointerId) const {
    for (const PointerState& state : pointers_) {
        if (state.pointerId == pointerId) {
            return &state;
        }
    }
    return nullptr;
}

void EventSystem::Press(PointerState& state, GameObject* hit, const PointerEvent& event) {
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // A down handler anywhere up the hierarchy beats a nearer click handler. With a click-only
    // button inside a panel that hears downs, the panel takes the press, and releasing over the
    // button sends no click because the two objects differ.
    GameObject* press = down ? down : FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    auto refOf = [](GameObject* object) {
        RectTransform* rect = object ? RectTransformOf(*object) : nullptr;
        return ElementRef{rect, rect ? rect->instanceId() : 0};
    };
    // A press without a release before it (a lost event) simply starts over.
    state.pressed = true;
    state.position = state.pressPosition = event.position;
    state.press = refOf(press);
    state.drag = refOf(drag);

    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = data.pressPosition = event.position;
    data.hovered = hit;
    data.pointerPress = press;
    // An object that took the press through its click handler alone is remembered but hears
    // nothing yet.
    if (down) {
        Send<IPointerDownHandler>(*down, &IPointerDownHandler::OnPointerDown, data, "pointer down");
    }
}

void EventSystem::Drag(PointerState& state, GameObject* hit, const UiElementList& elements,
                       const PointerEvent& event) {
    if (!state.pressed) {
        return;
    }
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = state.pressPosition;
    // Must be taken before state.position is overwritten below, or the delta would be zero.
    data.delta = event.position - state.position;
    data.hovered = hit;
    state.position = event.position;
    data.pointerPress = Resolve(state.press, elements);
    if (GameObject* drag = Resolve(state.drag, elements)) {
        Send<IDragHandler>(*drag, &IDragHandler::OnDrag, data, "drag");
    }
}

void EventSystem::Release(PointerState& state, GameObject* hit, const UiElementList& elements,
                          const PointerEvent& event) {
    if (!state.pressed) {
        return;
    }
    // Cleared before any handler runs, so IsPointerPressed is already false inside OnPointerUp.
    state.pressed = false;
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = state.pressPosition;
    data.delta = event.position - state.position;
    data.hovered = hit;
    state.position = event.position;
    // Resolved before the references are cleared. Clearing them even when the object is gone keeps
    // a stale press from reaching later events.
    GameObject* press = Resolve(state.press, elements);
    state.press = {};
    state.drag = {};
    if (!press) {
        return;
    }
    GameObject& pressed = *press;
    data.pointerPress = press;
    Send<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data, "pointer up");
    // Searched after OnPointerUp has run, so a click handler disabled during that call gets no
    // click. A release over nothing yields null, which never equals the pressed object.
    if (FindHandler<IPointerClickHandler>(hit) == &pressed) {
        Send<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, data, "click");
    }
}

}  // namespace engine::ui
