#include "Engine/UI/UiElementList.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UiParts.h"

#include <algorithm>

namespace engine::ui {

namespace {

bool HasRaycastTarget(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!(UiPartsOf(*component) & kGraphicPart)) {
            continue;
        }
        const auto& graphic = static_cast<const Graphic&>(*component);
        if (graphic.raycastTarget && graphic.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UiElementList::Rebuild(std::span<Canvas* const> rootCanvases) {
    elements_.clear();
    for (Canvas* canvas : rootCanvases) {
        if (RectTransform* rect = RectTransformOf(canvas->gameObject())) {
            rect->Place();
            Visit(*rect, canvas->canvasToScreenMatrix(), Group{}, true);
        }
    }
}

void UiElementList::Visit(RectTransform& rect, const glm::mat4& localToScreen, Group group,
                          bool listed) {
    GameObject& object = rect.gameObject();
    if (listed) {
        for (const auto& component : object.components()) {
            if (!(UiPartsOf(*component) & kCanvasGroupPart) || !component->enabled()) {
                continue;
            }
            const auto* canvasGroup = static_cast<const CanvasGroup*>(component.get());
            if (canvasGroup->ignoreParentGroups) {
                group = Group{};
            }
            group.alpha *= std::clamp(canvasGroup->alpha, 0.0f, 1.0f);
            group.blocksRaycasts = group.blocksRaycasts && canvasGroup->blocksRaycasts;
        }
        LayoutRebuilder::LayOutGroupsOn(object);
        elements_.push_back(
            {&object, &rect, rect.instanceId(), localToScreen, group.alpha, group.blocksRaycasts});
    }
    // Inactive parts are placed too, so that they are right the moment they are shown.
    for (const Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        RectTransform* childRect = RectTransformOf(childObject);
        if (!childRect) {
            continue;
        }
        childRect->PlaceIn(rect.rect());
        Visit(*childRect, localToScreen * LocalMatrix(*child), group,
              listed && childObject.activeInHierarchy());
    }
}

const UiElement* UiElementList::Find(const RectTransform* rect, int rectId) const {
    if (!rect) {
        return nullptr;
    }
    for (const UiElement& element : elements_) {
        if (element.rect == rect && element.rectId == rectId) {
            return &element;
        }
    }
    return nullptr;
}

const UiElement* UiElementList::Raycast(glm::vec2 screenPoint) const {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        if (!element->blocksRaycasts || !HasRaycastTarget(*element->object)) {
            continue;
        }
        glm::vec2 local;
        if (ScreenPointToLocalPoint(element->localToScreen, screenPoint, local) &&
            element->rect->rect().Contains(local)) {
            return &*element;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
