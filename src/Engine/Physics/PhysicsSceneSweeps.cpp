// What the character controller asks of the world: how far its capsule can travel before it
// meets a solid collider, and how to get it out of one it overlaps.

#include "Engine/Physics/PhysicsScene_local.h"

namespace engine {

namespace {

// A surface whose normal is this close to square with the motion is slid along, not hit.
constexpr btScalar kGrazing = 1e-3f;
// Overlaps shallower than this are touching, not penetrating.
constexpr btScalar kPenetrationSlop = 1e-4f;

// Solid colliders the body's layer meets, other than the body itself.
bool Blocks(const PhysicsBody& self, const PhysicsBody& other, const LayerCollisionMatrix& matrix) {
    // Bodies are told apart by address. Only the other body's trigger flag counts; that of the
    // body asking is not looked at.
    return &other != &self && !other.trigger && matrix.Collide(self.layer, other.layer);
}

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    // The direction must be unit length, since the grazing test takes its dot product with the
    // normal as a cosine. Both references must outlive the callback.
    SweepCallback(const PhysicsBody& self, const LayerCollisionMatrix& matrix,
                  const btVector3& direction)
        : self_(self), matrix_(matrix), direction_(direction) {}

    // Stays null until a hit is accepted, which is how Sweep tells a miss; the normal and point
    // have no value before that.
    const btCollisionObject* object = nullptr;
    btVector3 normal;
    btVector3 point;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(
            self_,
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            matrix_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 hitNormal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // Moving away from it or along it: a shape resting on a surface is free to leave it.
        if (hitNormal.dot(direction_) > -kGrazing) {
            // On a floor with normal (0, 1, 0), moving along (1, 0, 0) gives 0 and is ignored,
            // while (0.6, -0.8, 0) gives -0.8 and is a hit. Returning the fraction unchanged keeps
            // a wall farther along the path in play.
            return m_closestHitFraction;
        }
        // No comparison is needed here: Bullet itself leaves out hits beyond the current fraction,
        // and lowering it narrows what comes next.
        m_closestHitFraction = result.m_hitFraction;
        object = result.m_hitCollisionObject;
        normal = hitNormal;
        point = result.m_hitPointLocal;
        return m_closestHitFraction;
    }

private:
    const PhysicsBody& self_;
    const LayerCollisionMatrix& matrix_;
    btVector3 direction_;
};

// The base class keeps the nearest hit and its world normal; only the choice of bodies is added.
class ProbeCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    ProbeCallback(const PhysicsBody& self, const LayerCollisionMatrix& matrix,
                  const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self_(self), matrix_(matrix) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(
            self_,
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            matrix_);
    }

private:
    const PhysicsBody& self_;
    const LayerCollisionMatrix& matrix_;
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const PhysicsBody& self, const LayerCollisionMatrix& matrix)
        : self_(self), matrix_(matrix) {}

    // Distances are negative inside a shape, so deeper means smaller. Starting at the slop rather
    // than 0 filters out mere touching: -0.00005 is ignored, then -0.02 is taken, and -0.05
    // replaces it.
    btScalar deepest = -kPenetrationSlop;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(
            self_,
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            matrix_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() >= deepest) {
            return 0;
        }
        deepest = point.getDistance();
        // Bullet's normal points from object 1 toward object 0.
        normal = object0->getCollisionObject() == &self_.object ? point.m_normalWorldOnB
                                                                : -point.m_normalWorldOnB;
        return 0;
    }

private:
    const PhysicsBody& self_;
    const LayerCollisionMatrix& matrix_;
};

}  // namespace

bool PhysicsScene::Sweep(const PhysicsBody& body, const glm::vec3& from, const glm::vec3& direction,
                         float distance, SweepHit& hit) {
    // The body's current rotation is kept for the whole sweep; only its centre travels.
    // getRotation returns a value, which the const reference keeps alive.
    const btQuaternion& rotation = body.object.getWorldTransform().getRotation();
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(from + direction * distance);
    SweepCallback callback(body, matrix_, ToBullet(direction));
    // The cast is unchecked: the body's shape must be convex, as a capsule is.
    world_.convexSweepTest(static_cast<const btConvexShape*>(body.shape.get()),
                           btTransform(rotation, start), btTransform(rotation, end), callback);
    if (!callback.object) {
        return false;
    }
    // A fraction of 0.25 over a distance of 2 gives 0.5, how far the centre can travel before
    // contact.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = ToGlm(callback.point);
    hit.normal = ToGlm(callback.normal.normalized());
    hit.collider = BodyOf(*callback.object).collider;
    return true;
}

bool PhysicsScene::Probe(const PhysicsBody& body, const glm::vec3& from, const glm::vec3& direction,
                         float distance, glm::vec3& normal) {
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(from + direction * distance);
    ProbeCallback callback(body, matrix_, start, end);
    world_.rayTest(start, end, callback);
    if (!callback.hasHit()) {
        // The caller's normal is written only on a hit.
        return false;
    }
    normal = ToGlm(callback.m_hitNormalWorld.normalized());
    return true;
}

bool PhysicsScene::Penetration(PhysicsBody& body, const glm::vec3& at, glm::vec3& push) {
    btTransform pose = body.object.getWorldTransform();
    pose.setOrigin(ToBullet(at));
    // The contact test reads the pose from the object itself, so it must be set first. The object
    // stays at this pose after the call, whatever the result.
    body.object.setWorldTransform(pose);
    PenetrationCallback callback(body, matrix_);
    world_.contactTest(&body.object, callback);
    // Still at its starting value, so no contact was deeper than the slop.
    if (callback.deepest >= -kPenetrationSlop) {
        return false;
    }
    // A deepest distance of -0.05 gives a push of 0.05 along the normal. It answers that one
    // contact only, so overlaps with other colliders can remain after it.
    push = ToGlm(callback.normal * -callback.deepest);
    return true;
}

}  // namespace engine
