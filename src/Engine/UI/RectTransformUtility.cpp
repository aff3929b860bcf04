#include "Engine/UI/RectTransformUtility.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::ui {

namespace {

// Below this the local plane is taken as edge-on: the screen's normal no longer crosses it.
constexpr float kEdgeOn = 1e-6f;

}  // namespace

glm::mat4 LocalMatrix(const Transform& transform) {
    glm::mat4 m = glm::mat4_cast(transform.localRotation());
    const glm::vec3& scale = transform.localScale();
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(transform.localPosition(), 1.0f);
    return m;
}

bool ScreenPointToLocalPoint(const glm::mat4& localToScreen, glm::vec2 screenPoint,
                             glm::vec2& localPoint) {
    // The local x and y axes as the screen sees them, and the local origin.
    const glm::vec2 axisX(localToScreen[0]);
    const glm::vec2 axisY(localToScreen[1]);
    const glm::vec2 origin(localToScreen[3]);
    // Looking along the screen's normal, depth does not matter: solve the 2D system
    // origin + x * axisX + y * axisY = screenPoint.
    const float determinant = axisX.x * axisY.y - axisX.y * axisY.x;
    // Against the axes' own lengths, so that a plane turned edge-on reads as edge-on however
    // it is scaled.
    const float scale =
        glm::length(glm::vec3(localToScreen[0])) * glm::length(glm::vec3(localToScreen[1]));
    if (!std::isfinite(determinant) || std::abs(determinant) <= kEdgeOn * scale) {
        return false;
    }
    const glm::vec2 offset = screenPoint - origin;
    localPoint = {(offset.x * axisY.y - offset.y * axisY.x) / determinant,
                  (axisX.x * offset.y - axisX.y * offset.x) / determinant};
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint) {
    return ScreenPointToLocalPoint(rect.localToScreenMatrix(), screenPoint, localPoint);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
           rect.rect().Contains(local);
}

}  // namespace engine::ui
