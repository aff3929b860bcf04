#pragma once
// The plain records of the physics module: layer masks, the trigger flag of queries, ray hits,
// contact records and the controller's collision flags. None of them owns anything; collider
// pointers stay valid while the collider lives.

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace engine {

class Collider;

/// One bit per layer (bit i is layer i).
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
/// Every layer but "Ignore Raycast" (2): what rays look at unless told otherwise.
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask{1} << 2);

/// The bit of `layer` (0..31).
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// What a ray met.
struct RaycastHit {
    glm::vec3 point{0.0f};
    /// The surface normal at `point`, unit length, facing the ray's origin side.
    glm::vec3 normal{0.0f};
    /// From the ray's origin to `point`.
    float distance = 0.0f;
    Collider* collider = nullptr;
};

/// One point where two colliders touch, as seen by the collider that receives it.
struct ContactPoint {
    /// Midway between the two surfaces.
    glm::vec3 point{0.0f};
    /// Unit length, pointing from the other collider toward the receiving one.
    glm::vec3 normal{0.0f};
    /// Distance between the surfaces along the normal; negative when they overlap.
    float separation = 0.0f;
};

/// A contact between two solid colliders, delivered to each side with the other one.
struct Collision {
    static constexpr int kMaxContacts = 4;

    /// The other collider; never null in a delivered record.
    Collider* collider = nullptr;
    std::array<ContactPoint, kMaxContacts> contacts{};
    /// Valid entries of `contacts`; 0 in an exit, when nothing touches any more.
    int contactCount = 0;
};

/// Where a character controller's last move touched something, as bits.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
/// True when `flags` holds every bit of `bits`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags bits) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(bits)) ==
           static_cast<unsigned>(bits);
}

}  // namespace engine
