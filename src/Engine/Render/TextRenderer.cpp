/*
 * Registers world text for drawing while it is enabled, and describes its fields by name for the
 * registry. Destruction also takes it off the list, so the list holds no pointer to a dead object.
 */
#include "Engine/Render/TextRenderer.h"

#include "Engine/Render/EnabledComponents.h"

namespace engine {

// Can follow an OnDisable that already removed it.
TextRenderer::~TextRenderer() {
    EnabledComponents<TextRenderer>::Remove(*this);
}

void TextRenderer::DescribeFields(FieldList<TextRenderer>& fields) {
    fields.Field("text", &TextRenderer::text)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("color", &TextRenderer::color)
        .Field("alignX", &TextRenderer::alignX)
        .Field("alignY", &TextRenderer::alignY)
        .Field("faceCamera", &TextRenderer::faceCamera)
        .Field("sortingOrder", &TextRenderer::sortingOrder);
}

void TextRenderer::OnEnable() {
    EnabledComponents<TextRenderer>::Add(*this);
}

void TextRenderer::OnDisable() {
    EnabledComponents<TextRenderer>::Remove(*this);
}

}  // namespace engine
