/*
 * Answers whether a widget accepts input right now, and ensures on Awake that its object has a
 * RectTransform.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    RectTransform::Require(gameObject());
}

}  // namespace engine::ui
