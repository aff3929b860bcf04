#pragma once
// Whether a vector holds only finite numbers: checked wherever outside values reach a library
// (Bullet, the renderer) that would turn a NaN into a silent failure far away.

#include <glm/vec3.hpp>

#include <cmath>

namespace engine {

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
