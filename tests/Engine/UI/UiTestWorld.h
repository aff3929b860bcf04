#pragma once
// A bare scene graph with a UI system on a 1280x720 screen, and short ways to build canvases
// and elements in code and to feed pointer events, for the tests of the UI module.

#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RegisterUiComponents.h"
#include "Engine/UI/UiSystem.h"
#include "Support/BareWorld.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace ui_test {

using engine::GameObject;
using engine::ui::RectTransform;

struct Layout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

/// Hears every pointer event on its object, in order, as "down", "drag", "up", "click".
class PointerRecorder : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler {
public:
    struct Heard {
        std::string what;
        engine::ui::PointerEventData data;
    };
    std::vector<Heard> heard;

    void OnPointerDown(const engine::ui::PointerEventData& data) override {
        heard.push_back({"down", data});
    }
    void OnDrag(const engine::ui::PointerEventData& data) override {
        heard.push_back({"drag", data});
    }
    void OnPointerUp(const engine::ui::PointerEventData& data) override {
        heard.push_back({"up", data});
    }
    void OnPointerClick(const engine::ui::PointerEventData& data) override {
        heard.push_back({"click", data});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Heard& entry : heard) {
            result.push_back(entry.what);
        }
        return result;
    }
};

struct UiTestWorld {
    // Registered, so that UI objects can be cloned.
    UiTestWorld() { engine::ui::RegisterUiComponents(world.registry); }

    test_support::BareWorld world;
    engine::Screen screen;
    engine::ui::UiSystem ui{world.graph, screen};
    engine::InputQueue input;

    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& object = world.graph.CreateObject(name);
        object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    /// An element with a RectTransform under `parent`.
    GameObject& MakeElement(const std::string& name, GameObject& parent,
                            const Layout& layout = {}) {
        GameObject& object = world.graph.CreateObject(name, &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(layout.anchorMin, layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetSizeDelta(layout.size);
        rect.SetAnchoredPosition(layout.position);
        return object;
    }

    /// An image of `size` whose centre sits `position` from the parent's centre.
    GameObject& MakeImage(const std::string& name, GameObject& parent, glm::vec2 position,
                          glm::vec2 size) {
        GameObject& object = MakeElement(name, parent, Layout{.position = position, .size = size});
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    static RectTransform& RectOf(GameObject& object) {
        return *object.GetComponent<RectTransform>();
    }

    void Push(engine::PointerPhase phase, glm::vec2 position, int pointerId = 0) {
        input.Push(engine::PointerEvent{phase, pointerId, position});
    }

    /// The UI's input step for the queued events, then one frame of the graph.
    void Frame() {
        ui.ProcessInput(input);
        input.Clear();
        world.Frame(1.0 / 60.0);
    }
};

}  // namespace ui_test
