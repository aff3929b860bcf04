#pragma once
// Checks of values that scene files give the UI components. Enums are authored by number, so a
// number past the last value reaches the component as it is: it is logged (naming the object,
// the component and the field) and replaced.

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"

#include <type_traits>

namespace engine::ui {

/// Replaces `value` by `fallback` with a logged error unless it lies within 0..`last`.
template <class E>
void CheckAuthoredEnum(E& value, E last, E fallback, const Component& owner, const char* type,
                       const char* field) {
    using Number = std::underlying_type_t<E>;
    const auto number = static_cast<Number>(value);
    if (number >= 0 && number <= static_cast<Number>(last)) {
        return;
    }
    LogError("{} on '{}': {} must be from 0 to {}, not {}; using {}", type,
             owner.gameObject().name(), field, static_cast<Number>(last), number,
             static_cast<Number>(fallback));
    value = fallback;
}

}  // namespace engine::ui
