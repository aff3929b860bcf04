#pragma once
// An axis-aligned box in world or local space: what renderers report as their bounds, and what
// the game measures items and areas with.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    /// Half the size along each axis; never negative.
    glm::vec3 extents{0.0f};

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    /// The box from `min` to `max` (each axis taken in whichever order they come).
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
    /// Inclusive of the faces.
    bool Contains(const glm::vec3& point) const;
    /// Grows the box to take in `point`.
    void Encapsulate(const glm::vec3& point);
    /// The smallest axis-aligned box around this one carried through `matrix` (rotated boxes
    /// grow to hold all eight corners).
    Bounds Transformed(const glm::mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
