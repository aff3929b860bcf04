/*
 * Runs layout groups at once, walking depth first from a root so that a parent's group has sized
 * its children before their own groups read those sizes.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"

namespace engine::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Groups measure their own rectangle, so the root's must be current first.
    root.ForceUpdateRectTransforms();
    LayOutTree(root.gameObject());
}

void LayoutRebuilder::LayOutGroupsOn(GameObject& object) {
    for (const auto& component : object.components()) {
        if ((UiPartsOf(*component) & kLayoutGroupPart) && component->enabled()) {
            // The part bit vouches for this unchecked cast.
            auto& group = static_cast<HorizontalLayoutGroup&>(*component);
            group.SetLayoutHorizontal();
            group.SetLayoutVertical();
        }
    }
}

void LayoutRebuilder::LayOutTree(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    LayOutGroupsOn(object);
    for (const Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        // Layout follows the UI hierarchy only.
        if (RectTransformOf(childObject)) {
            // A child without a RectTransform cuts off its whole branch, including any elements
            // deeper down.
            LayOutTree(childObject);
        }
    }
}

}  // namespace engine::ui
