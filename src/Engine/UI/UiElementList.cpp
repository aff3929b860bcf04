/*
 * Keeps a flat, depth-first list of the active elements under the root canvases and answers
 * look-ups and hit tests from it. Rebuild walks the hierarchies and fills elements_ and nodes_ in
 * step, index for index, while each node marks its own ranges in the shared groups_ and graphics_
 * arrays. Refresh runs on every update, after any rebuild, and carries matrices, alphas and
 * raycast blocking from parents to children in one forward pass. Find and Raycast walk the
 * finished list, so the matrices they work with are those of the last Update.
 */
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

void UiElementList::Update(std::span<Canvas* const> rootCanvases, std::uint64_t hierarchyVersion,
                           bool resized) {
    if (!built_ || resized || hierarchyVersion != seenVersion_ || CanvasesChanged(rootCanvases)) {
        Rebuild(rootCanvases);
        // The version kept is the one passed in, so a hierarchy change made during the rebuild or
        // the layout still differs at the next update and causes another walk.
        seenVersion_ = hierarchyVersion;
        built_ = true;
    }
    Refresh();
}

bool UiElementList::CanvasesChanged(std::span<Canvas* const> rootCanvases) const {
    if (rootCanvases.size() != seen_.size()) {
        return true;
    }
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        const Canvas& canvas = *rootCanvases[i];
        const Seen& seen = seen_[i];
        // Compared position by position, so the same canvases in a new order count as a change
        // too. The id catches a new canvas that was created at the address of a destroyed one.
        if (seen.canvas != &canvas || seen.canvasId != canvas.instanceId()) {
            return true;
        }
    }
    return false;
}

void UiElementList::Rebuild(std::span<Canvas* const> rootCanvases) {
    elements_.clear();
    nodes_.clear();
    groups_.clear();
    graphics_.clear();
    seen_.clear();
    for (Canvas* canvas : rootCanvases) {
        seen_.push_back({canvas, canvas->instanceId()});
        if (RectTransform* rect = RectTransformOf(canvas->gameObject())) {
            rect->Place();
            // Visit appends the canvas's own element first, so its index is the size before the
            // call: after a first canvas with 5 elements, the second one's is 5. Refresh follows
            // `canvas` on nodes without a parent, so it has to be set here.
            const std::size_t own = nodes_.size();
            Visit(*rect, -1, true);
            nodes_[own].canvas = canvas;
        }
    }
}

void UiElementList::Visit(RectTransform& rect, int parent, bool listed) {
    GameObject& object = rect.gameObject();
    int self = parent;
    if (listed) {
        Node node{.parent = parent,
                  .groupsBegin = static_cast<std::uint32_t>(groups_.size()),
                  .graphicsBegin = static_cast<std::uint32_t>(graphics_.size())};
        for (const auto& component : object.components()) {
            const unsigned parts = UiPartsOf(*component);
            // Whether a graphic is enabled is read when it is hit tested.
            if (parts & kGraphicPart) {
                graphics_.push_back(static_cast<const Graphic*>(component.get()));
            }
            // Disabled groups are left out while walking, so enabling one takes effect only
            // through a rebuild.
            if (!(parts & (kCanvasGroupPart | kLayoutGroupPart)) || !component->enabled()) {
                continue;
            }
            if (parts & kCanvasGroupPart) {
                groups_.push_back(static_cast<const CanvasGroup*>(component.get()));
            }
            node.laysOut = node.laysOut || (parts & kLayoutGroupPart);
        }
        // The ranges are closed before the children are visited, which keeps each element's
        // entries contiguous. With 3 groups already stored and 2 enabled ones here, the range is 3
        // to 5, end excluded; without groups, begin equals end.
        node.groupsEnd = static_cast<std::uint32_t>(groups_.size());
        node.graphicsEnd = static_cast<std::uint32_t>(graphics_.size());
        self = static_cast<int>(elements_.size());
        elements_.push_back({&object, &rect, rect.instanceId()});
        nodes_.push_back(node);
    }
    // Inactive parts are placed too, so that they are right the moment they are shown.
    for (const Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        RectTransform* childRect = RectTransformOf(childObject);
        // A child without a RectTransform ends the walk there: nothing below it is placed or
        // listed.
        if (!childRect) {
            continue;
        }
        childRect->PlaceIn(rect.rect());
        // Once `listed` is false it stays false for the whole subtree, which is then placed but
        // gets no entries.
        Visit(*childRect, self, listed && childObject.activeInHierarchy());
    }
}

void UiElementList::Refresh() {
    // Parents come before their children, so one pass in order sees each parent's values
    // already refreshed, and a layout group has placed its children before they are read.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        UiElement& element = elements_[i];
        const Node& node = nodes_[i];
        if (node.parent < 0) {
            element.localToScreen = node.canvas->canvasToScreenMatrix();
            element.alpha = 1.0f;
            element.blocksRaycasts = true;
        } else {
            const UiElement& parent = elements_[static_cast<std::size_t>(node.parent)];
            element.localToScreen = parent.localToScreen * LocalMatrix(element.object->transform());
            element.alpha = parent.alpha;
            element.blocksRaycasts = parent.blocksRaycasts;
        }
        for (std::uint32_t g = node.groupsBegin; g < node.groupsEnd; ++g) {
            const CanvasGroup& group = *groups_[g];
            // Drops what was inherited, and also what earlier groups on this same element
            // contributed. Under a parent alpha of 0.5, a group alpha of 0.8 gives 0.4, or 0.8
            // when it ignores its parents.
            if (group.ignoreParentGroups) {
                element.alpha = 1.0f;
                element.blocksRaycasts = true;
            }
            element.alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
            element.blocksRaycasts = element.blocksRaycasts && group.blocksRaycasts;
        }
        if (node.laysOut) {
            LayoutRebuilder::LayOutGroupsOn(*element.object);
        }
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

bool UiElementList::HasRaycastTarget(const Node& node) const {
    for (std::uint32_t g = node.graphicsBegin; g < node.graphicsEnd; ++g) {
        const Graphic& graphic = *graphics_[g];
        if (graphic.raycastTarget && graphic.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

const UiElement* UiElementList::Raycast(glm::vec2 screenPoint) const {
    // Runs from the last drawn element to the first, so the first hit is the topmost. The test
    // comes before the decrement, so index 0 is visited and an empty list ends at once.
    for (std::size_t i = elements_.size(); i-- > 0;) {
        const UiElement& element = elements_[i];
        if (!element.blocksRaycasts || !HasRaycastTarget(nodes_[i])) {
            continue;
        }
        glm::vec2 local;
        // `local` is read only when the conversion succeeded, so the order of the two tests
        // matters.
        if (ScreenPointToLocalPoint(element.localToScreen, screenPoint, local) &&
            element.rect->rect().Contains(local)) {
            return &element;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
