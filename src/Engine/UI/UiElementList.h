#pragma once
// The UI elements of the root canvases in draw order (back to front): each canvas's hierarchy
// depth first, parents before children, with what drawing and hit testing need.
//
// Walking the hierarchies is the costly part, so the list is walked out of them again only when
// the graph's hierarchy changed (an element added, removed, activated, deactivated, enabled,
// disabled, moved or re-ordered: SceneGraph::hierarchyVersion tells), or the root canvases or
// the screen did. Otherwise an update refreshes the listed elements in place: their matrices, their
// groups' alphas and their layout groups. The pointers in it are valid until objects are next
// removed, so it is updated before every use.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;

struct UiElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    /// The RectTransform's instance id, which tells a later element at the same address apart.
    int rectId = 0;
    glm::mat4 localToScreen{1.0f};
    /// The product of the canvas groups' alphas, 0..1.
    float alpha = 1.0f;
    /// No canvas group above lets pointers through it.
    bool blocksRaycasts = true;
};

class UiElementList {
public:
    /// Brings the list up to date with `rootCanvases` (their rectangles already refreshed;
    /// `resized` when one of those changed) in a graph at `hierarchyVersion`: every element
    /// placed, the layout groups laid out, the active elements listed in draw order. Keeps its
    /// capacity.
    void Update(std::span<Canvas* const> rootCanvases, std::uint64_t hierarchyVersion,
                bool resized);

    const std::vector<UiElement>& elements() const { return elements_; }
    /// The listed element of this RectTransform, or null when it is gone, inactive or in no
    /// canvas.
    const UiElement* Find(const RectTransform* rect, int rectId) const;
    /// The topmost element under the screen point with an active raycast-target graphic and no
    /// canvas group that lets pointers through, or null.
    const UiElement* Raycast(glm::vec2 screenPoint) const;

private:
    // Where a listed element's values come from, beside it in nodes_.
    struct Node {
        int parent = -1;                 // the parent's element; -1 on a canvas's own element
        const Canvas* canvas = nullptr;  // on a canvas's own element
        std::uint32_t groupsBegin = 0;   // the element's enabled canvas groups, in groups_
        std::uint32_t groupsEnd = 0;
        std::uint32_t graphicsBegin = 0;  // the element's graphics, in graphics_
        std::uint32_t graphicsEnd = 0;
        bool laysOut = false;  // it has an enabled layout group
    };
    // A root canvas as the list last saw it.
    struct Seen {
        const Canvas* canvas = nullptr;
        int canvasId = 0;
    };

    bool CanvasesChanged(std::span<Canvas* const> rootCanvases) const;
    void Rebuild(std::span<Canvas* const> rootCanvases);
    void Visit(RectTransform& rect, int parent, bool listed);
    void Refresh();
    // Whether an active graphic of the element takes pointers.
    bool HasRaycastTarget(const Node& node) const;

    std::vector<UiElement> elements_;
    std::vector<Node> nodes_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<const Graphic*> graphics_;
    std::vector<Seen> seen_;
    std::uint64_t seenVersion_ = 0;
    bool built_ = false;
};

}  // namespace engine::ui
