#pragma once
// A runtime with a context root whose container holds an InputService, a canvas at scale 2, and
// a joystick of any flavour laid out so that its numbers are easy to read:
//
//   the view's area   320 x 360 canvas units at the screen's bottom-left (pivot at (0.25, 0.5),
//                     so anchored positions and local points differ)
//   the background    100 x 100 units anchored at the area's bottom-left, centred (100, 100)
//                     units from it: its centre is at screen pixel (200, 200), and one radius
//                     is 50 units = 100 pixels
//   the handle        40 x 40 units, a child of the background
//
// so a pointer at (200 + 100 x, 200 + 100 y) pushes the stick (x, y) radii.

#include "Client/Services/InputService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Support/DebugRun.h"
#include "Support/LogCapture.h"

#include <glm/vec2.hpp>

#include <memory>

namespace joystick_test {

using engine::GameObject;
using engine::ui::RectTransform;

inline constexpr glm::vec2 kCentre{200.0f, 200.0f};
inline constexpr float kPixelsPerRadius = 100.0f;

struct JoystickTestWorld {
    JoystickTestWorld() {
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        auto owned = std::make_unique<Client::InputService>();
        input = owned.get();
        Gannet::GNContextRoot::Container()->Bind<Client::IInputService>(std::move(owned));
        canvas = &runtime.graph.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>().SetScaleFactor(2.0f);
    }

    /// A joystick of flavour T in the layout above, under `parent` (the canvas by default). Its
    /// Init runs at the next frame.
    template <class T>
    T& MakeJoystick(GameObject* parent = nullptr) {
        GameObject& area =
            runtime.graph.CreateObject("Joystick", &(parent ? *parent : *canvas).transform());
        Rect(area, {0, 0}, {0.25f, 0.5f}, {80, 180}, {320, 360});
        area.AddComponent<engine::ui::Image>().color.w = 0.0f;  // catches touches, draws nothing
        GameObject& background = runtime.graph.CreateObject("Background", &area.transform());
        RectTransform& backgroundRect =
            Rect(background, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100});
        background.AddComponent<engine::ui::Image>();
        GameObject& handle = runtime.graph.CreateObject("Handle", &background.transform());
        RectTransform& handleRect = Rect(handle, {0, 0}, {0, 0}, {7, 7}, {40, 40});
        handle.AddComponent<engine::ui::Image>();

        T& view = area.AddComponent<T>();
        view.background = &backgroundRect;
        view.handle = &handleRect;
        return view;
    }

    /// A frame of the game: starts (views inject themselves), updates.
    void Frame() { runtime.loop.RunFrame(1.0 / 60.0); }

    /// A pointer event at the point `radii` away from the background's starting centre.
    static engine::ui::PointerEventData At(glm::vec2 radii) {
        engine::ui::PointerEventData data;
        data.position = kCentre + radii * kPixelsPerRadius;
        return data;
    }

    static RectTransform& Rect(GameObject& object, glm::vec2 anchor, glm::vec2 pivot,
                               glm::vec2 position, glm::vec2 size) {
        RectTransform& rect = RectTransform::Require(object);
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    test_support::LogCapture log;
    engine::Runtime runtime{test_support::DebugRunSettings(BEACH_TEST_DATA_DIR)};
    Client::InputService* input = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace joystick_test

/// Both components within 1e-5.
#define EXPECT_VEC2_NEAR(actual, expected)                 \
    do {                                                   \
        const glm::vec2 a_ = (actual), e_ = (expected);    \
        EXPECT_NEAR(a_.x, e_.x, 1e-5f) << "x of " #actual; \
        EXPECT_NEAR(a_.y, e_.y, 1e-5f) << "y of " #actual; \
    } while (false)
