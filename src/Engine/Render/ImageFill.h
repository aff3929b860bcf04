#pragma once
// The visible part of a UI image: the whole quad, or the part its fill leaves showing
// (horizontal, vertical, or radial about a corner, an edge's middle or the centre). The origins
// follow the widget's fill origins:
//
//   Horizontal  0 left, 1 right              Vertical   0 bottom, 1 top
//   Radial90    0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the pivot corner)
//   Radial180   0 bottom, 1 left, 2 top, 3 right (the pivot edge)
//   Radial360   0 bottom, 1 right, 2 top, 3 left (where the sweep starts)
//
// An origin out of range counts as 0; the amount is clamped to [0, 1].

#include "Engine/UI/UiDrawList.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

struct FillVertex {
    /// Screen pixels.
    glm::vec2 position{0.0f};
    /// Across the sprite: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec2 uv{0.0f};
};

/// Replaces `out` with the visible polygon of the image `command`, as a fan around its first
/// vertex (triangles 0, i, i + 1); empty when nothing shows. Capacity is kept.
void BuildImagePolygon(const ui::DrawCommand& command, std::vector<FillVertex>& out);

}  // namespace engine
