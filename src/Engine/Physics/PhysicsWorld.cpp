/*
 * The public face of a graph's collision world: it validates what callers pass and forwards the
 * work to the PhysicsScene it owns, which holds all the state, gravity included. Unusable points,
 * sizes and distances throw std::invalid_argument before the scene sees them. Rays are also
 * reduced to a unit direction and a capped length by PrepareRay, so both ray queries share the
 * same rules. Rigidbody reaches the same scene through Of and the private scene().
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Math/Finite.h"
#include "Engine/Physics/PhysicsScene_local.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// `query` and `what` only build the message: a NaN centre gives "OverlapBox: the center must be
// finite".
void CheckPoint(const glm::vec3& point, const char* query, const char* what) {
    if (!Finite(point)) {
        throw std::invalid_argument(fmt::format("{}: the {} must be finite", query, what));
    }
}

void CheckSize(float size, const char* query, const char* what) {
    // The finite test is needed beside the sign test because NaN < 0 is false. Zero passes, so a
    // box may be flat along an axis.
    if (!std::isfinite(size) || size < 0.0f) {
        throw std::invalid_argument(
            fmt::format("{}: the {} must be finite and not negative, not {}", query, what, size));
    }
}

// The ray's unit direction and length, or false for a ray that meets nothing.
bool PrepareRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                const char* query, glm::vec3& unit, float& length) {
    CheckPoint(origin, query, "origin");
    CheckPoint(direction, query, "direction");
    // NaN needs its own test, since it would pass the comparison. Infinity is accepted and cut to
    // kMaxRayDistance below.
    if (std::isnan(maxDistance) || maxDistance < 0.0f) {
        throw std::invalid_argument(
            fmt::format("{}: the distance must not be negative, not {}", query, maxDistance));
    }
    const float directionLength = glm::length(direction);
    // Tested after the checks, so a NaN direction throws even when the distance is 0. Returning
    // here also keeps the division below from dividing by zero.
    if (directionLength <= 0.0f || maxDistance <= 0.0f) {
        return false;
    }
    // Direction (0, 3, 4) with an infinite distance becomes (0, 0.6, 0.8) and 10000. The length
    // therefore counts world units, however long the caller's vector was.
    unit = direction / directionLength;
    length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneGraph& graph, const LayerCollisionMatrix& matrix)
    : served_(graph, *this, "this scene graph already has a physics world") {
    // Built after the refusal, so that a second world costs nothing.
    scene_ = std::make_unique<PhysicsScene>(graph, matrix);
}

// Defaulted here rather than in the header because unique_ptr needs the complete PhysicsScene to
// delete it. Members go in reverse order of declaration: served_ first, then scene_.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const SceneGraph& graph) {
    return GraphService<PhysicsWorld>::Find(graph);
}

SceneGraph& PhysicsWorld::graph() const {
    return scene_->graph();
}

const LayerCollisionMatrix& PhysicsWorld::layerCollisionMatrix() const {
    return scene_->matrix();
}

const glm::vec3& PhysicsWorld::gravity() const {
    return scene_->gravity;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // Checked before the assignment, so a refused value leaves the old gravity in place.
    CheckPoint(gravity, "SetGravity", "gravity");
    scene_->gravity = gravity;
}

void PhysicsWorld::Step() {
    scene_->Step();
}

void PhysicsWorld::SyncTransforms() {
    scene_->SyncTransforms();
}

int PhysicsWorld::colliderCount() const {
    return scene_->bodyCount();
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                             std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) {
    CheckPoint(center, "OverlapBox", "center");
    // The three axes share one description; the value printed in the message tells which one
    // failed.
    CheckSize(halfExtents.x, "OverlapBox", "half extent");
    CheckSize(halfExtents.y, "OverlapBox", "half extent");
    CheckSize(halfExtents.z, "OverlapBox", "half extent");
    return scene_->OverlapBox(center, halfExtents, results, mask, triggers);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggers triggers) {
    CheckPoint(center, "OverlapSphere", "center");
    CheckSize(radius, "OverlapSphere", "radius");
    return scene_->OverlapSphere(center, radius, results, mask, triggers);
}

int PhysicsWorld::OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                 std::span<Collider*> results, LayerMask mask,
                                 QueryTriggers triggers) {
    CheckPoint(point1, "OverlapCapsule", "first point");
    CheckPoint(point2, "OverlapCapsule", "second point");
    CheckSize(radius, "OverlapCapsule", "radius");
    return scene_->OverlapCapsule(point1, point2, radius, results, mask, triggers);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length;
    // `unit` and `length` are set only when PrepareRay returns true, so nothing may read them on
    // the false path.
    if (!PrepareRay(origin, direction, maxDistance, "Raycast", unit, length)) {
        return false;
    }
    return scene_->Raycast(origin, unit, length, hit, mask, triggers);
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                             std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                             QueryTriggers triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareRay(origin, direction, maxDistance, "RaycastAll", unit, length)) {
        return 0;
    }
    return scene_->RaycastAll(origin, unit, length, results, mask, triggers);
}

}  // namespace engine
