/*
 * Answers whether the widgets on an object may take input, by walking from its transform up to the
 * root, and registers the group's authored fields.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/UiParts.h"

namespace engine::ui {

void CanvasGroup::DescribeFields(FieldList<CanvasGroup>& fields) {
    fields.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* level = &object.transform(); level; level = level->parent()) {
        bool stopHere = false;
        for (const auto& component : level->gameObject().components()) {
            if (!(UiPartsOf(*component) & kCanvasGroupPart) || !component->enabled()) {
                continue;
            }
            // The part bit tested above is what makes this unchecked cast valid.
            const auto* group = static_cast<const CanvasGroup*>(component.get());
            if (!group->interactable) {
                return false;
            }
            stopHere = stopHere || group->ignoreParentGroups;
        }
        // Acted on only after the whole level is read, so a non-interactable group still wins over
        // an ignoreParentGroups beside it.
        if (stopHere) {
            return true;
        }
    }
    return true;
}

}  // namespace engine::ui
