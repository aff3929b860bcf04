/*
 * Ties a graphic to its object's RectTransform: Awake requires one, and rectTransform() looks it
 * up on each call.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return RectTransformOf(gameObject());
}

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

}  // namespace engine::ui
