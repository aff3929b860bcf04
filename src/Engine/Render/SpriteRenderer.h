#pragma once
// A sprite in the world: a flat textured rectangle of `size` world units centred on its object,
// in the object's XY plane (readable when the object's forward points away from the viewer),
// drawn with the transparent things after the opaque scene. With faceCamera it turns to face
// the screen squarely whatever the object's rotation. A fillAmount below 1 shows only that part
// of it, swept clockwise from the top as a clock hand goes: a progress ring or disc.

#include "Engine/Render/EnabledComponents.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class SpriteRenderer : public Component, public EnabledSlot {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;
    ~SpriteRenderer() override;

    /// The sprite's asset key (a PNG under assets/sprites); empty draws a plain rectangle.
    AssetKey sprite;
    /// Multiplies the sprite (straight alpha).
    glm::vec4 color{1.0f};
    /// Width and height in world units before the object's scale.
    glm::vec2 size{1.0f};
    bool faceCamera = false;
    /// Among transparent things at the same depth, higher orders draw later (on top).
    int sortingOrder = 0;
    /// The part shown, clamped to 0..1 where it is drawn (not a number shows nothing).
    float fillAmount = 1.0f;

    static void DescribeFields(FieldList<SpriteRenderer>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
