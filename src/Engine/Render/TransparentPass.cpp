// The see-through part of the scene, after the opaque meshes and their shadows: meshes with
// alpha, sprites and world text, sorted from far to near (then by sorting order) and blended
// over what is there, tested against the depth of the opaque scene but not writing it.

#include "Engine/Render/EnabledComponents.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderDevice_local.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine::render {

namespace {

using Kind = RenderDevice::TransparentItem::Kind;

// Depth is measured along the viewing direction, not as the straight distance, so objects on one
// plane parallel to the screen tie and their sorting order decides. With the camera at the origin
// looking along (0, 0, 1), an object at (3, 0, 4) has depth 4, not 5.
float DepthOf(const FrameView& view, const Component& component) {
    return glm::dot(component.transform().position() - view.cameraPosition, view.cameraForward);
}

BatchVertex At(const glm::mat4& placement, glm::vec2 local, glm::vec2 uv, std::uint32_t color) {
    return {glm::vec3(placement * glm::vec4(local, 0.0f, 1.0f)), uv, color};
}

}  // namespace

glm::mat4 RenderDevice::PlacementOf(const FrameView& view, const Component& component,
                                    bool faceCamera) {
    const Transform& transform = component.transform();
    if (!faceCamera) {
        return transform.localToWorldMatrix();
    }
    // Read from the right: scale, then turn, then move. The camera's rotation stands in for the
    // object's own, so the quad stays parallel to the screen while keeping its place and its scale
    // in the hierarchy.
    return glm::translate(glm::mat4(1.0f), transform.position()) *
           glm::mat4_cast(view.cameraRotation) *
           glm::scale(glm::mat4(1.0f), transform.lossyScale());
}

// Rebuilds the list from nothing for each view, since depths depend on the camera. The enabled
// components may belong to other scene graphs, so each loop keeps just those of the view's graph.
void RenderDevice::CollectTransparent(const FrameView& view) {
    transparent_.clear();
    for (const MeshRenderer* mesh : EnabledComponents<MeshRenderer>::all()) {
        const Material* material = mesh->sharedMaterial();
        // The two alphas multiply: 0.8 on the mesh and 0.5 on the material give 0.4. A mesh
        // without a material counts as 1 there, and a product of 1 or more keeps the mesh out of
        // this pass.
        const float alpha = mesh->color.w * (material ? material->color.w : 1.0f);
        if (&mesh->graph() == view.graph && alpha < 1.0f) {
            // Meshes enter with order 0, so at the same depth a sprite with a negative sorting
            // order is drawn before the mesh and one with a positive order after it.
            transparent_.push_back({DepthOf(view, *mesh), 0, Kind::Mesh, mesh});
        }
    }
    for (const SpriteRenderer* sprite : EnabledComponents<SpriteRenderer>::all()) {
        if (&sprite->graph() == view.graph) {
            transparent_.push_back(
                {DepthOf(view, *sprite), sprite->sortingOrder, Kind::Sprite, sprite});
        }
    }
    // AddWorldText dereferences the font without a test, so without a font no text may enter the
    // list.
    if (font_) {
        for (const TextRenderer* text : EnabledComponents<TextRenderer>::all()) {
            if (&text->graph() == view.graph && !text->text.empty()) {
                transparent_.push_back(
                    {DepthOf(view, *text), text->sortingOrder, Kind::Text, text});
            }
        }
    }
    std::sort(transparent_.begin(), transparent_.end(),
              [](const TransparentItem& a, const TransparentItem& b) {
                  // Sorting order only breaks exact ties in depth: an item at depth 10 with order
                  // 5 is still drawn before one at depth 9 with order 0. Items equal in both come
                  // out in no fixed order, as std::sort is not stable.
                  return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
              });
}

void RenderDevice::AddSprite(const FrameView& view, const SpriteRenderer& sprite) {
    const glm::mat4 placement = PlacementOf(view, sprite, sprite.faceCamera);
    // Corners lie half a size to each side, so the sprite is centred on its object's position.
    const glm::vec2 half = sprite.size * 0.5f;
    const std::uint32_t color = PackColor(sprite.color);
    batch_.SetTexture(textures_.Sprite(sprite.sprite.key));
    if (sprite.fillAmount >= 1.0f) {
        batch_.Quad(At(placement, {-half.x, -half.y}, {0, 0}, color),
                    At(placement, {half.x, -half.y}, {1, 0}, color),
                    At(placement, {half.x, half.y}, {1, 1}, color),
                    At(placement, {-half.x, half.y}, {0, 1}, color));
        return;
    }
    // The UI's radial fill, laid out in the sprite's own plane.
    ui::DrawCommand fill;
    // The corners go bottom left, top left, top right, bottom right, the order in which the UI's
    // draw commands hold them. The quad above goes round the other way, starting from the same
    // corner.
    fill.corners[0] = {-half.x, -half.y};
    fill.corners[1] = {-half.x, half.y};
    fill.corners[2] = {half.x, half.y};
    fill.corners[3] = {half.x, -half.y};
    fill.filled = true;
    fill.fillMethod = ui::FillMethod::Radial360;
    fill.fillOrigin = 2;  // the top
    fill.fillAmount = sprite.fillAmount;
    BuildImagePolygon(fill, polygon_);
    // Draws the polygon as a fan around its first point: five points give the triangles 0-1-2,
    // 0-2-3 and 0-3-4. Adding to i, rather than subtracting from the unsigned size, keeps an empty
    // polygon from wrapping round, so it draws nothing.
    for (std::size_t i = 1; i + 1 < polygon_.size(); ++i) {
        batch_.Triangle(At(placement, polygon_[0].position, polygon_[0].uv, color),
                        At(placement, polygon_[i].position, polygon_[i].uv, color),
                        At(placement, polygon_[i + 1].position, polygon_[i + 1].uv, color));
    }
}

void RenderDevice::AddWorldText(const FrameView& view, const TextRenderer& text) {
    const glm::mat4 placement = PlacementOf(view, text, text.faceCamera);
    // The box size is zero where the UI passes a real one, so the text is aligned about the
    // object's position.
    LayoutText(*font_, text.text, {text.fontSize, text.alignX, text.alignY}, glm::vec2(0.0f),
               glyphs_);
    const std::uint32_t color = PackColor(text.color);
    batch_.SetTexture(fontTexture_);
    for (const GlyphQuad& glyph : glyphs_) {
        // The lower corners take uvMax.y and the upper ones uvMin.y, because glyph positions grow
        // upwards while the font texture's v grows downwards.
        batch_.Quad(At(placement, glyph.min, {glyph.uvMin.x, glyph.uvMax.y}, color),
                    At(placement, {glyph.max.x, glyph.min.y}, glyph.uvMax, color),
                    At(placement, glyph.max, {glyph.uvMax.x, glyph.uvMin.y}, color),
                    At(placement, {glyph.min.x, glyph.max.y}, glyph.uvMin, color));
    }
}

void RenderDevice::DrawTransparent(const FrameView& view) {
    CollectTransparent(view);
    if (transparent_.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    // With depth writes on, a blended surface would hide whatever is drawn later behind it, for
    // instance where two meshes cross and a single depth per object cannot order them.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so coverage adds up: 0.5 drawn over 0.5 leaves 0.75.
    // With the colour's factors it would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    enum class Program { None, Mesh, Quad } inUse = Program::None;
    for (const TransparentItem& item : transparent_) {
        if (item.kind == Kind::Mesh) {
            // Quads still waiting are farther away than this mesh, or tie with it and sort
            // earlier, so they must be drawn first, and before BeginMeshes replaces the program
            // they need.
            batch_.Flush();
            if (inUse != Program::Mesh) {
                BeginMeshes(view);
                inUse = Program::Mesh;
            }
            // The casts here and below hold because CollectTransparent stores each pointer
            // together with the kind of the list it came from.
            DrawMesh(static_cast<const MeshRenderer&>(*item.component));
        } else {
            // Sprites and texts share this program, so a run of them sets it up once; a mesh in
            // between forces a new set-up.
            if (inUse != Program::Quad) {
                quadProgram_.Use();
                GlProgram::Set(quadViewProjection_, view.viewProjection);
                batch_.Reset();
                inUse = Program::Quad;
            }
            if (item.kind == Kind::Sprite) {
                AddSprite(view, static_cast<const SpriteRenderer&>(*item.component));
            } else {
                AddWorldText(view, static_cast<const TextRenderer&>(*item.component));
            }
        }
        ++stats_.transparent;
    }
    // The last run of quads may still be waiting and must go out before depth writes return. The
    // mask must return because it also governs clearing: with it off, glClear would leave the
    // depth buffer as it was.
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
