#pragma once
// Settings shared by a UI element and everything under it: an alpha that multiplies the colours
// drawn, whether its widgets take input, and whether it catches pointers at all. Nested groups
// combine (alphas multiply; either one can switch input off) up to a group that ignores its
// parents. A disabled group has no effect.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    /// Clamped to 0..1 where it is used.
    float alpha = 1.0f;
    /// Buttons, toggles and sliders below take input (they are still hit and block pointers).
    bool interactable = true;
    /// Elements below can be hit by pointers; when false, pointers reach what lies beneath.
    bool blocksRaycasts = true;
    /// The groups above this one do not apply to it and its children.
    bool ignoreParentGroups = false;

    /// Whether the groups on `object` and above it let its widgets take input.
    static bool AllowsInteraction(const GameObject& object);

    static void DescribeFields(FieldList<CanvasGroup>& fields);
};

}  // namespace engine::ui
