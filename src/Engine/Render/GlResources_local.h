#pragma once
// The renderer's GPU resources: the primitive meshes (uploaded once), the textures (sprites by
// asset key, loaded on first use and kept; the white and blob textures made at start-up; the
// font atlas) and the batch that streams the textured triangles of sprites, text, shadows and
// the UI.

#include "Engine/Math/Rect.h"
#include "Engine/Render/PrimitiveMesh.h"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetCatalog;
class FontAtlas;
struct Image;
}  // namespace engine

namespace engine::render {

class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    /// Binds the shape's vertex array and draws it.
    void Draw(PrimitiveShape shape) const;

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    std::array<Mesh, kPrimitiveShapeCount> meshes_{};
};

class GlTextures {
public:
    explicit GlTextures(const AssetCatalog& catalog);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// One white texel: plain colours go through the same shaders as textures.
    GLuint white() const { return white_; }
    /// A soft dark disc fading to nothing at its rim, for blob shadows.
    GLuint blob() const { return blob_; }
    /// The texture of a sprite key; white for an empty key. A key that cannot be read is
    /// reported once and draws white from then on.
    GLuint Sprite(std::string_view key);
    /// Uploads the font's coverage as an alpha-only texture (white, alpha = coverage).
    GLuint UploadFont(const FontAtlas& font);

private:
    GLuint Upload(const Image& image);

    const AssetCatalog& catalog_;
    GLuint white_ = 0;
    GLuint blob_ = 0;
    std::map<std::string, GLuint, std::less<>> sprites_;
    std::vector<GLuint> owned_;
};

/// A vertex of the batch: position, texture coordinates and a straight-alpha colour.
struct BatchVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;
};

/// RGBA8 of a colour with components in [0, 1].
std::uint32_t PackColor(const glm::vec4& color);

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Binds the texture for what follows, drawing what was batched first when it changes.
    void SetTexture(GLuint texture);
    /// Clips what follows to `clip` (screen pixels; zero size: no clipping), drawing what was
    /// batched first when it changes.
    void SetClip(const Rect& clip);
    void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    /// Corners in order around the quad.
    void Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
              const BatchVertex& d);
    /// Draws what was batched with the program in use. Ends with no clipping.
    void Flush();
    /// Forgets the texture and clip, for the next pass.
    void Reset();

    int drawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::size_t bufferCapacity_ = 0;
    std::vector<BatchVertex> vertices_;
    GLuint texture_ = 0;
    Rect clip_{};
    int drawCalls_ = 0;
};

}  // namespace engine::render
