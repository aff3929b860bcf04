/*
 * Small operations on scene objects and UI widgets that change what they are handed and keep no
 * state of their own. They finish within the call, except RecalculateLayout, which starts a
 * routine on the group's graph and returns its handle while the layout work waits for later
 * frames.
 */
#include "Client/Utils/ExtensionsUi.h"

#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace Client::Extensions {

void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}
namespace {

// By pointer: the routine outlives the call. The graph stops it when the group is destroyed.
engine::Routine RecalculateLayoutSteps(engine::ui::HorizontalLayoutGroup* group) {
    // Waiting first means the call that starts the routine never touches the layout itself.
    co_await engine::NextFrame{};
    group->SetLayoutHorizontal();
    co_await engine::NextFrame{};
    // The row is rebuilt before the canvases are updated, so that their update works from the new
    // layout.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
        engine::ui::RectTransform::Require(group->gameObject()));
    engine::ui::Canvas::ForceUpdateCanvases(group->graph());
}

}  // namespace

void SetAlpha(engine::ui::Graphic& image, float alpha) {
    image.color.w = alpha;
}

void SetHeight(engine::ui::RectTransform& rect, float height) {
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
}

void SetWidth(engine::ui::RectTransform& rect, float width) {
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

void SetOffsetFromScreenBorder(engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                               glm::vec2 position, float offsetX) {
    // The root canvas spans the screen in canvas units: the screen's width over the scale.
    const float screenWidth = canvas.rectangle().width;
    const float half = rect.rect().width * 0.5f;
    const float margin = screenWidth * offsetX;
    const float limit = screenWidth * 0.5f;
    // Coordinates run from -limit to limit around the centre, and position.x is taken as the
    // rectangle's middle. With a screen 1000 wide, a rectangle 200 wide and offsetX 0.05, half is
    // 100 and margin 50: x = -450 reaches -600, past -500, and becomes -350. The left side is
    // tested first, so it wins when the rectangle is too wide for both margins.
    if (position.x - half - margin < -limit) {
        position.x = margin + half - limit;
    } else if (position.x + half + margin > limit) {
        // The mirror case: with the same sizes x = 450 becomes 350.
        position.x = limit - half - margin;
    }
    rect.SetAnchoredPosition(position);
}

engine::RoutineHandle RecalculateLayout(engine::ui::HorizontalLayoutGroup& layoutGroup) {
    return layoutGroup.routines().Start(RecalculateLayoutSteps(&layoutGroup),
                                        static_cast<const engine::Component*>(&layoutGroup));
}

void ResetMoneyIndication(MoneyIndication& indication) {
    indication.indicationObject->SetActive(false);
    indication.indicationText->text.clear();
    engine::Transform& label = indication.indicationObject->transform();
    label.SetLocalPosition(glm::vec3(0.0f));
    label.SetLocalScale(glm::vec3(1.0f));
    // The quaternion takes w first, so this is the identity. It sets the world rotation, unlike
    // the local position and scale above, so a turned parent does not tilt the label.
    label.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    indication.moveTweener.Kill();
    indication.scaleTweener.Kill();
}

}  // namespace Client::Extensions
