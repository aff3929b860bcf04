/*
 * Turns the laid-out UI elements into a flat list of draw commands in screen pixels.
 * CollectUiDrawList empties the list and finds the graph's UI system, which updates itself and
 * then offers each enabled graphic of each visible element to MakeCommand. Commands keep the order
 * of the elements and, within one object, of its components.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiParts.h"
#include "Engine/UI/UiSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::ui {

namespace {

// The command of one graphic, or false when it draws nothing.
bool MakeCommand(const Graphic& graphic, unsigned parts, const UiElement& element,
                 DrawCommand& command) {
    // The graphic's own alpha and the element's multiply: 0.5 and 0.5 give 0.25.
    const float alpha = std::clamp(graphic.color.w, 0.0f, 1.0f) * element.alpha;
    if (alpha <= 0.0f) {
        return false;
    }
    command = DrawCommand{};
    command.color = glm::vec4(glm::vec3(graphic.color), alpha);
    const Rect& rect = element.rect->rect();
    const glm::vec2 min = rect.min();
    const glm::vec2 max = rect.max();
    const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (int i = 0; i < 4; ++i) {
        command.corners[i] = glm::vec2(element.localToScreen * glm::vec4(local[i], 0.0f, 1.0f));
    }

    if (parts & kImagePart) {
        // The part bits stand in for a runtime type check, so they must match the component's real
        // class for this cast to be valid.
        const auto* image = static_cast<const Image*>(&graphic);
        command.kind = DrawCommand::Kind::Image;
        command.sprite = image->sprite;
        command.filled = image->type == ImageType::Filled;
        command.fillMethod = image->fillMethod;
        command.fillOrigin = image->fillOrigin;
        command.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
        command.fillClockwise = image->fillClockwise;
        return true;
    }
    if (parts & kTextPart) {
        const auto* text = static_cast<const Text*>(&graphic);
        if (text->text.empty()) {
            return false;
        }
        // The font scale below is the on-screen length of the local y axis, so rotation in the
        // screen plane does not alter it: an axis of (0, 2) or (-2, 0) turns size 24 into 48.
        command.kind = DrawCommand::Kind::Text;
        command.text = text->text;
        // The text scales with the element, the canvas's factor included.
        command.fontSize = text->fontSize * glm::length(glm::vec2(element.localToScreen[1]));
        command.alignX = text->alignX;
        command.alignY = text->alignY;
        return true;
    }
    return false;
}

}  // namespace

void UiSystem::CollectDrawList(const Screen& screen, UiDrawList& out) {
    // Has to come first, so that the elements walked below match this screen.
    Update(screen);
    for (const UiElement& element : elements_.elements()) {
        if (element.alpha <= 0.0f) {
            continue;
        }
        for (const auto& component : element.object->components()) {
            const unsigned parts = UiPartsOf(*component);
            if (!(parts & kGraphicPart) || !component->isActiveAndEnabled()) {
                continue;
            }
            DrawCommand command;
            if (MakeCommand(static_cast<const Graphic&>(*component), parts, element, command)) {
                out.commands.push_back(command);
            }
        }
    }
}

void CollectUiDrawList(const SceneGraph& graph, const Screen& screen, UiDrawList& out) {
    // Cleared before the lookup, so a graph without a UI system yields an empty list;
    // CollectDrawList itself just appends.
    out.Clear();
    if (UiSystem* ui = UiSystem::Of(graph)) {
        ui->CollectDrawList(screen, out);
    }
}

}  // namespace engine::ui
