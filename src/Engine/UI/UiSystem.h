#pragma once
// The UI of a scene graph: its screen-space canvases, kept up to date (scale factors from the
// screen, rectangles, layout groups), drawn through CollectUiDrawList, and fed the frame's
// pointer events through the event system.
//
// The parts: RectTransform (the layout of one element, and the spaces: see its banner), Canvas
// and CanvasScaler (the root of a UI hierarchy and its scale), CanvasGroup (alpha and input for
// a subtree), Image and Text (what is drawn), Button, Toggle and Slider (widgets with listener
// lists), HorizontalLayoutGroup and LayoutRebuilder (rows), PointerEvents.h (the handler
// interfaces game components implement), RectTransformUtility.h (screen to local points).
//
// When: at the start of every frame the runtime's input hook calls ProcessInput, which updates
// the canvases and routes each pointer event (updating again before each, so that an event sees
// what the one before it changed). Drawing updates them once more. One UiSystem per graph; make
// it before the graph's canvases are enabled and destroy it before the graph.

#include "Engine/Scene/GraphService.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UiElementList.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class SceneGraph;
struct Screen;
}  // namespace engine

namespace engine::ui {

class Canvas;
struct UiDrawList;

class UiSystem {
public:
    /// Throws std::logic_error when `graph` already has a UI system. `screen` must outlive it.
    UiSystem(SceneGraph& graph, const Screen& screen);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The UI system of `graph`, or null when it has none.
    static UiSystem* Of(const SceneGraph& graph);

    SceneGraph& graph() const { return graph_; }
    const Screen& screen() const { return screen_; }

    /// Updates the canvases, then routes the frame's pointer events in order.
    void ProcessInput(const InputQueue& input);
    /// Brings the scale, the rectangles and the layout groups of every canvas up to date now.
    void ForceUpdateCanvases();
    /// Updates the canvases for `screen` and appends their draw commands to `out`.
    void CollectDrawList(const Screen& screen, UiDrawList& out);

    /// The topmost raycast target under the screen point, as a press there would find it, or
    /// null.
    GameObject* Raycast(glm::vec2 screenPosition);
    /// Whether the last event of this pointer was over a raycast target of the UI.
    bool IsPointerOverUI(int pointerId = 0) const { return events_.IsPointerOverUI(pointerId); }
    const EventSystem& eventSystem() const { return events_; }
    /// The root canvases in draw order, as of the last update.
    const std::vector<Canvas*>& rootCanvases() const { return roots_; }

private:
    friend class Canvas;

    struct Entry {
        Canvas* canvas;
        std::uint64_t sequence;  // enabling order, which breaks ties of sorting order
    };

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void Update(const Screen& screen);

    SceneGraph& graph_;
    const Screen& screen_;
    std::vector<Entry> canvases_;
    std::vector<Entry> sorted_;
    std::vector<Canvas*> roots_;
    std::uint64_t nextSequence_ = 0;
    UiElementList elements_;
    EventSystem events_;
    GraphService<UiSystem> served_;
};

}  // namespace engine::ui
