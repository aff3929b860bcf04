#pragma once
// Conversions between screen pixels and the local spaces of UI elements. A UI element lies in
// the plane z = 0 of its local space; a screen point is the line through it along the screen's
// normal, so a point maps into any element that is not turned edge-on to the screen.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

namespace engine::ui {

class RectTransform;

/// The Transform's local position, rotation and scale as one matrix (parent space from local).
glm::mat4 LocalMatrix(const Transform& transform);

/// The point of the local plane z = 0 that `localToScreen` shows at `screenPoint`; false (and
/// `localPoint` untouched) when the plane is edge-on or flattened and no single point shows there.
bool ScreenPointToLocalPoint(const glm::mat4& localToScreen, glm::vec2 screenPoint,
                             glm::vec2& localPoint);

/// The screen point (pixels, origin bottom-left) in the element's local space (origin at its
/// pivot); false when the element is edge-on or flattened to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint);

/// Whether the screen point falls inside the element's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);

}  // namespace engine::ui
