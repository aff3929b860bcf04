/*
 * Holds the canvases of one scene graph and runs pointer input, hit tests and forced updates over
 * them. ProcessInput, ForceUpdateCanvases and Raycast all go through Update first, which sorts the
 * root canvases, refreshes them for the screen size and passes them to elements_. Events and hit
 * tests then work on that freshly updated list.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"

#include <algorithm>

namespace engine::ui {

namespace {

glm::vec2 SizeOf(const Screen& screen) {
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

UiSystem::UiSystem(SceneGraph& graph, const Screen& screen)
    : graph_(graph),
      screen_(screen),
      served_(graph, *this, "this scene graph already has a UI system") {}

UiSystem* UiSystem::Of(const SceneGraph& graph) {
    return GraphService<UiSystem>::Find(graph);
}

void UiSystem::ProcessInput(const InputQueue& input) {
    const auto& pointers = input.pointers();
    // A frame without pointer events still needs one update, since the loop below would do none.
    if (pointers.empty()) {
        Update(screen_);
        return;
    }
    // By index and by copy: a handler may queue more input.
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const PointerEvent event = pointers[i];
        Update(screen_);
        events_.Route(event, elements_);
    }
}

void UiSystem::ForceUpdateCanvases() {
    Update(screen_);
}

GameObject* UiSystem::Raycast(glm::vec2 screenPosition) {
    Update(screen_);
    const UiElement* hit = elements_.Raycast(screenPosition);
    return hit ? hit->object : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    canvases_.push_back({&canvas, nextSequence_++});
    // Placed at once, so that a canvas made during a frame has its layout before it is drawn.
    if (canvas.isRootCanvas() && canvas.Refresh(SizeOf(screen_))) {
        if (RectTransform* rect = RectTransformOf(canvas.gameObject())) {
            rect->ForceUpdateRectTransforms();
        }
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Entry& entry) { return entry.canvas == &canvas; });
}

void UiSystem::Update(const Screen& screen) {
    sorted_.clear();
    for (const Entry& entry : canvases_) {
        if (entry.canvas->isRootCanvas()) {
            sorted_.push_back(entry);
        }
    }
    // std::sort does not keep equal entries in order, so the sequence decides ties. Sorting orders
    // 1, 0, 0 with sequences 0, 1, 2 come out as sequences 1, 2, 0.
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) {
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        }
        return a.sequence < b.sequence;
    });
    roots_.clear();
    bool resized = false;
    for (const Entry& entry : sorted_) {
        // Refresh stands left of `||` so that it runs for every canvas; the other way round, the
        // first resized canvas would keep the later ones from being refreshed.
        resized = entry.canvas->Refresh(SizeOf(screen)) || resized;
        roots_.push_back(entry.canvas);
    }
    elements_.Update(roots_, graph_.hierarchyVersion(), resized);
}

}  // namespace engine::ui
