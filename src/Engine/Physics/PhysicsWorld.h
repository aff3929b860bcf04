#pragma once
// The 3D physics of a scene graph: a collision world (Bullet's, without dynamics) holding the
// graph's colliders, stepped once per fixed step after the components' FixedUpdate. Each step
// mirrors the transforms that moved into the world, finds the contacts, and delivers trigger and
// collision messages to the PhysicsListener components of the objects involved. Between steps
// the world answers overlap and ray queries into the caller's buffers, and moves character
// controllers.
//
// Who meets whom: two colliders whose layers meet (LayerCollisionMatrix) and at least one of
// which moves: it is under an enabled Rigidbody (on its object or an ancestor) or it is a
// CharacterController. Static colliders never report each other. A pair with a trigger in it
// gets trigger messages; two solid colliders get collision messages. Messages go out in the
// order the colliders were created (the lower instance id first, then its partners).
//
// A collider leaving the world (disabled, deactivated) ends its contacts at the next step: the
// colliders still in the world get the exits. A destroyed collider cannot be named later, so
// its partners get their exits when it is removed at the end of the frame.
//
// Poses reach the world at each step (SyncTransforms), from the transforms whose hasChanged()
// is set; the step clears those flags. Shape values (a sphere's radius) take effect at once.
// One world per graph; it must be made before the graph's colliders are enabled and destroyed
// before the graph.

#include "Engine/Physics/LayerCollisionMatrix.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/GraphService.h"

#include <glm/vec3.hpp>

#include <memory>
#include <span>

namespace engine {

class Collider;
class PhysicsScene;
class SceneGraph;

class PhysicsWorld {
public:
    /// Throws std::logic_error when `graph` already has a world.
    explicit PhysicsWorld(SceneGraph& graph, const LayerCollisionMatrix& matrix = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `graph`, or null when it has none.
    static PhysicsWorld* Of(const SceneGraph& graph);

    SceneGraph& graph() const;
    const LayerCollisionMatrix& layerCollisionMatrix() const;

    /// Metres per second squared; (0, -9.81, 0) by default. Nothing falls by itself here: the
    /// game reads it to pull its characters down.
    const glm::vec3& gravity() const;
    void SetGravity(const glm::vec3& gravity);

    /// One fixed step: transforms synchronised, contacts found, messages delivered.
    void Step();
    /// Mirrors the moved transforms now, without a step (queries then see the latest poses).
    void SyncTransforms();
    /// Colliders in the world now.
    int colliderCount() const;

    // Queries. Each writes at most results.size() entries and returns how many it wrote; when
    // more colliders qualify, the earliest created ones are kept. Sizes that are negative or
    // not finite throw std::invalid_argument.

    /// Colliders touching the box of `halfExtents` around `center`, along the world axes.
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                   std::span<Collider*> results, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// The capsule around the segment from `point1` to `point2`.
    int OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                       std::span<Collider*> results, LayerMask mask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);

    // Rays start at `origin` and run along `direction` (any length but zero; a zero direction
    // hits nothing) for at most `maxDistance`, itself capped at kMaxRayDistance.
    static constexpr float kMaxRayDistance = 10000.0f;

    /// The nearest hit; false (and `hit` untouched) when there is none.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kMaxRayDistance, LayerMask mask = kDefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    /// One hit per collider met, nearest first; when more are met, the nearest ones are kept.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                   std::span<RaycastHit> results, float maxDistance = kMaxRayDistance,
                   LayerMask mask = kDefaultRaycastLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);

private:
    friend class Collider;
    friend class Rigidbody;
    PhysicsScene& scene() const { return *scene_; }

    std::unique_ptr<PhysicsScene> scene_;
    GraphService<PhysicsWorld> served_;
};

}  // namespace engine
