#include "Engine/Render/Bounds.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    const glm::vec3 low = glm::min(min, max);
    const glm::vec3 high = glm::max(min, max);
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Each world axis' half extent is the sum of the absolute matrix entries times the local
    // extents: the same box as transforming the eight corners, without the corners.
    const glm::vec3 newCenter = glm::vec3(matrix * glm::vec4(center, 1.0f));
    glm::vec3 newExtents(0.0f);
    for (int column = 0; column < 3; ++column) {
        newExtents += glm::abs(glm::vec3(matrix[column])) * extents[column];
    }
    return {newCenter, newExtents};
}

}  // namespace engine
