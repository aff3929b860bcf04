/*
 * Keeps enabled sprites in the shared list that drawing code walks. OnDisable and the destructor
 * both remove the object, so no dangling pointer stays behind.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/EnabledComponents.h"

namespace engine {

// OnDisable may have run already, so Remove has to accept an absent component.
SpriteRenderer::~SpriteRenderer() {
    EnabledComponents<SpriteRenderer>::Remove(*this);
}

void SpriteRenderer::DescribeFields(FieldList<SpriteRenderer>& fields) {
    fields.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("faceCamera", &SpriteRenderer::faceCamera)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("fillAmount", &SpriteRenderer::fillAmount);
}

void SpriteRenderer::OnEnable() {
    EnabledComponents<SpriteRenderer>::Add(*this);
}

void SpriteRenderer::OnDisable() {
    EnabledComponents<SpriteRenderer>::Remove(*this);
}

}  // namespace engine
