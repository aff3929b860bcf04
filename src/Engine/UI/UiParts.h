#pragma once
// What role each component plays in the UI, found from its dynamic type. The UI walks every
// element's components several times a frame; a dynamic_cast per component and role costs more
// than all the rest of the walk, so the roles of each type are worked out once and remembered.

#include "Engine/Scene/GameObject.h"

namespace engine::ui {

class RectTransform;

enum UiPart : unsigned {
    kRectTransformPart = 1u << 0,
    kCanvasPart = 1u << 1,
    kCanvasGroupPart = 1u << 2,
    kLayoutGroupPart = 1u << 3,
    kGraphicPart = 1u << 4,
    kImagePart = 1u << 5,
    kTextPart = 1u << 6,
};

/// The UiPart bits of the component's type (0 for a component that is no part of the UI).
unsigned UiPartsOf(const Component& component);

/// The first component of the object with the part `P`, as T (the class that part stands for).
template <class T, unsigned P>
T* FindPart(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (UiPartsOf(*component) & P) {
            return static_cast<T*>(component.get());
        }
    }
    return nullptr;
}

/// The object's RectTransform, or null.
RectTransform* RectTransformOf(const GameObject& object);

}  // namespace engine::ui
