#pragma once
// The UI elements of the root canvases in draw order (back to front): each canvas's hierarchy
// depth first, parents before children, with what drawing and hit testing need. Rebuilt at each
// canvas update; the pointers in it are valid until objects are next removed, so it is rebuilt
// before every use.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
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
    /// Places every element of `rootCanvases` (their rectangles already refreshed), lays out
    /// their layout groups, and lists the active elements in draw order. Keeps its capacity.
    void Rebuild(std::span<Canvas* const> rootCanvases);

    const std::vector<UiElement>& elements() const { return elements_; }
    /// The listed element of this RectTransform, or null when it is gone, inactive or in no
    /// canvas.
    const UiElement* Find(const RectTransform* rect, int rectId) const;
    /// The topmost element under the screen point with an active raycast-target graphic and no
    /// canvas group that lets pointers through, or null.
    const UiElement* Raycast(glm::vec2 screenPoint) const;

private:
    struct Group {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    void Visit(RectTransform& rect, const glm::mat4& localToScreen, Group group, bool listed);

    std::vector<UiElement> elements_;
};

}  // namespace engine::ui
