/*
 * Collects coloured, textured triangles on the CPU and draws them with as few calls as texture and
 * clip changes allow. Triangle and Quad only queue vertices; Flush uploads and draws them in the
 * order queued. A queue shares one texture and one clip, so changing either flushes first. Flush
 * sets no shader program: the one in use at that moment draws the batch.
 */
#include "Engine/Render/GlResources_local.h"

#include <glm/common.hpp>

#include <cmath>
#include <cstddef>

namespace engine::render {

std::uint32_t PackColor(const glm::vec4& color) {
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
    // keeps each channel within its own byte.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    // Bytes in memory R, G, B, A, as the vertex attribute reads them.
    return static_cast<std::uint32_t>(c.x) | static_cast<std::uint32_t>(c.y) << 8 |
           static_cast<std::uint32_t>(c.z) << 16 | static_cast<std::uint32_t>(c.w) << 24;
}

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so buffer_ has to be bound
    // beforehand.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(4096);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::SetTexture(GLuint texture) {
    if (texture == texture_) {
        return;
    }
    // The queued triangles were meant for the old texture and must be drawn before it is replaced.
    Flush();
    texture_ = texture;
}

void QuadBatch::SetClip(const Rect& clip) {
    if (clip == clip_) {
        return;
    }
    Flush();
    clip_ = clip;
}

void QuadBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void QuadBatch::Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                     const BatchVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    // A clip without positive width and height draws unclipped.
    const bool clipped = clip_.width > 0 && clip_.height > 0;
    if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        const auto x = static_cast<GLint>(std::floor(clip_.x));
        const auto y = static_cast<GLint>(std::floor(clip_.y));
        // Rounds outward so that partly covered pixels stay: x 10.4 with width 5.2 gives 10 to 16,
        // a width of 6.
        glScissor(x, y, static_cast<GLsizei>(std::ceil(clip_.x + clip_.width)) - x,
                  static_cast<GLsizei>(std::ceil(clip_.y + clip_.height)) - y);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = vertices_.size() * sizeof(BatchVertex);
    // Storage grows to twice the need, so slightly larger batches later fit without a new
    // allocation.
    if (bytes > bufferCapacity_) {
        bufferCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
    if (clipped) {
        glDisable(GL_SCISSOR_TEST);
    }
}

void QuadBatch::Reset() {
    // Has to come before the state is cleared, or the queued triangles would lose their texture
    // and clip.
    Flush();
    texture_ = 0;
    clip_ = {};
}

}  // namespace engine::render
