#pragma once
// Text in the world, in the object's XY plane like a sprite, aligned about the object's
// position, drawn with the transparent things after the opaque scene. With faceCamera it turns
// to face the screen squarely whatever the object's rotation.

#include "Engine/Render/EnabledComponents.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UiDrawList.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {

class TextRenderer : public Component, public EnabledSlot {
public:
    TextRenderer() = default;
    TextRenderer(const TextRenderer& other) = default;
    ~TextRenderer() override;

    /// UTF-8; '\n' starts a new line.
    std::string text;
    /// The font's size (its em) in world units before the object's scale.
    float fontSize = 0.5f;
    glm::vec4 color{1.0f};
    /// Which side of the text the object's position is on: Center/Middle centres it there.
    ui::TextAlignX alignX = ui::TextAlignX::Center;
    ui::TextAlignY alignY = ui::TextAlignY::Middle;
    bool faceCamera = false;
    /// Among transparent things at the same depth, higher orders draw later (on top).
    int sortingOrder = 0;

    static void DescribeFields(FieldList<TextRenderer>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
