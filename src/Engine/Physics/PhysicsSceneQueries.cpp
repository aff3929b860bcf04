// Overlap and ray queries. Results go straight into the caller's buffer; each body is counted
// once per query (a stamp on the body), and a full buffer keeps the earliest created colliders
// (overlaps) or the nearest hits (rays).

#include "Engine/Physics/PhysicsScene_local.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace engine {

namespace {

// The layer bit must be in the mask, and a trigger passes unless the caller chose Ignore: a
// trigger on a wanted layer is dropped with Ignore and kept otherwise. The callbacks of this file
// share this one test.
bool Wanted(const PhysicsBody& body, LayerMask mask, QueryTriggers triggers) {
    return (LayerBit(body.layer) & mask) != 0 &&
           !(body.trigger && triggers == QueryTriggers::Ignore);
}

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& probe, std::span<Collider*> results, LayerMask mask,
                    QueryTriggers triggers, std::uint32_t stamp)
        : probe_(probe), results_(results), mask_(mask), triggers_(triggers), stamp_(stamp) {}

    int count() const { return count_; }

    // Replaces Bullet's own group and mask test, so only the caller's mask and trigger choice
    // decide. It runs before the narrow phase, which spares unwanted bodies the exact shape test.
    // The user pointer behind BodyOf must already be set on every object in the world.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            mask_, triggers_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int,
                             int, const btCollisionObjectWrapper* object1, int, int) override {
        // The library also reports pairs that only come within its contact margin.
        if (point.getDistance() > 0) {
            // Leaves the body unstamped, so that a later point of the same body that really
            // overlaps still counts it.
            return 0;
        }
        // The probe can be on either side of the pair, so the hit is whichever object is not the
        // probe, told apart by address.
        const btCollisionObject* hit = object0->getCollisionObject() == &probe_
                                           ? object1->getCollisionObject()
                                           : object0->getCollisionObject();
        PhysicsBody& body = PhysicsScene::BodyOf(*hit);
        if (body.queryStamp == stamp_) {
            return 0;
        }
        // Stamped even when the body then finds no room. That is final: ids do not change and the
        // highest id kept only goes down, so a body turned away once could not get in later.
        body.queryStamp = stamp_;
        if (static_cast<std::size_t>(count_) < results_.size()) {
            results_[static_cast<std::size_t>(count_++)] = body.collider;
            return 0;
        }
        // With an empty buffer max_element would return end(), which must not be dereferenced
        // below.
        if (results_.empty()) {
            return 0;
        }
        // Full: the latest created one makes room for an earlier one.
        auto latest = std::max_element(
            results_.begin(), results_.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
        // With two slots holding ids 7 and 12, a body with id 9 replaces 12, while one with id 15
        // is dropped. The count stays at the buffer's size either way.
        if (body.id < (*latest)->instanceId()) {
            *latest = body.collider;
        }
        return 0;
    }

private:
    const btCollisionObject& probe_;
    std::span<Collider*> results_;
    LayerMask mask_;
    QueryTriggers triggers_;
    std::uint32_t stamp_;
    // Slots below this are filled, and it never exceeds the buffer's size. The search for the
    // latest collider runs only when it equals that size, so no unwritten pointer is read.
    int count_ = 0;
};

class NearestRayCallback : public btCollisionWorld::RayResultCallback {
public:
    NearestRayCallback(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}

    // Has no value until a hit is accepted; read it only after hasHit() returns true.
    btVector3 normal;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            mask_, triggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // On a tie the first hit reported stays.
        if (result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        // Lowering the fraction also lets Bullet skip whatever lies farther along the ray.
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() tests this pointer, so without it a hit would go unnoticed.
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

// Collects one entry for each body, its nearest hit. A body whose stamp is current owns the slot
// at its queryIndex; eviction clears the stamp, and a body that gets no slot is not stamped, so
// the index is never followed into another body's entry.
class AllRaysCallback : public btCollisionWorld::RayResultCallback {
public:
    AllRaysCallback(PhysicsScene& scene, const glm::vec3& origin, const glm::vec3& direction,
                    float length, std::span<RaycastHit> results, LayerMask mask,
                    QueryTriggers triggers, std::uint32_t stamp)
        : scene_(scene),
          origin_(origin),
          direction_(direction),
          length_(length),
          results_(results),
          mask_(mask),
          triggers_(triggers),
          stamp_(stamp) {}

    int count() const { return count_; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(
            PhysicsScene::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)),
            mask_, triggers_);
    }

    // m_closestHitFraction stays 1, so that every object on the ray is reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        PhysicsBody& body = PhysicsScene::BodyOf(*result.m_collisionObject);
        // The fraction runs from 0 to 1 over the whole ray: 0.25 on a ray of length 20 is a
        // distance of 5.
        const float distance = result.m_hitFraction * length_;
        RaycastHit* slot = nullptr;
        if (body.queryStamp == stamp_) {
            // Another part of a body already met (a plane's second triangle): keep the nearer.
            RaycastHit& known = results_[static_cast<std::size_t>(body.queryIndex)];
            if (distance >= known.distance) {
                return m_closestHitFraction;
            }
            slot = &known;
        } else if (static_cast<std::size_t>(count_) < results_.size()) {
            body.queryIndex = count_;
            slot = &results_[static_cast<std::size_t>(count_++)];
        } else if (!results_.empty()) {
            auto farthest = std::max_element(
                results_.begin(), results_.end(),
                [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
            // With two slots at distances 3 and 8, a hit at 5 takes the slot of the 8. If another
            // part of the evicted body then turns up at 4, its cleared stamp sends it through here
            // again and it replaces the 5.
            if (distance >= farthest->distance) {
                return m_closestHitFraction;
            }
            // Evicted: should another part of it come nearer, it is weighed again.
            scene_.BodyOf(*farthest->collider).queryStamp = 0;
            body.queryIndex = static_cast<int>(farthest - results_.begin());
            slot = &*farthest;
        } else {
            return m_closestHitFraction;
        }
        // Reached only with a slot in hand, once queryIndex is right for it.
        body.queryStamp = stamp_;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        slot->collider = body.collider;
        slot->distance = distance;
        // Holds only for a unit direction; otherwise the point would not lie at the stated
        // distance.
        slot->point = origin_ + direction_ * distance;
        slot->normal = glm::normalize(ToGlm(normal));
        return m_closestHitFraction;
    }

private:
    PhysicsScene& scene_;
    glm::vec3 origin_;
    glm::vec3 direction_;
    float length_;
    std::span<RaycastHit> results_;
    LayerMask mask_;
    QueryTriggers triggers_;
    std::uint32_t stamp_;
    int count_ = 0;
};

// Bullet's capsule lies along Y: the turn that lays it along the unit `axis`. A capsule is the
// same both ways round, so the turn never needs to exceed a quarter.
glm::quat TurnFromY(const glm::vec3& axis) {
    const glm::vec3 up(0, 1, 0);
    // For the axis (0, -1, 0) the dot product is -1, so it is flipped to (0, 1, 0) and no turn
    // results. The flip also keeps opposite vectors away from glm::rotation, for which the axis of
    // the turn is not determined.
    return glm::rotation(up, glm::dot(up, axis) < 0.0f ? -axis : axis);
}

}  // namespace

// The common end of the three overlap queries. The probe object, its shapes and the stamps on the
// bodies are shared by the whole scene, so two queries must not run at once, and the shape must be
// sized before the call.
int PhysicsScene::Overlap(btCollisionShape& shape, const btTransform& pose,
                          std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) {
    queryObject_.setCollisionShape(&shape);
    queryObject_.setWorldTransform(pose);
    // Incremented before use, so the first query has stamp 1 and differs from the 0 of a fresh
    // body.
    OverlapCallback callback(queryObject_, results, mask, triggers, ++queryStamp_);
    world_.contactTest(&queryObject_, callback);
    const auto found = results.first(static_cast<std::size_t>(callback.count()));
    // Bullet reports in the order of its own traversal, and replacements land in any slot; sorting
    // gives callers creation order.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
        return a->instanceId() < b->instanceId();
    });
    return callback.count();
}

int PhysicsScene::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                             std::span<Collider*> results, LayerMask mask, QueryTriggers triggers) {
    // Each axis is clamped on its own: half extents of (0.5, 0, 2) become (0.5, 0.0001, 2), so a
    // flat box still has a volume to test.
    queryBox_.Resize(ToBullet(glm::max(halfExtents, glm::vec3(1e-4f))));
    return Overlap(queryBox_, btTransform(btQuaternion::getIdentity(), ToBullet(center)), results,
                   mask, triggers);
}

int PhysicsScene::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggers triggers) {
    querySphere_.setUnscaledRadius(std::max(radius, 1e-4f));
    return Overlap(querySphere_, btTransform(btQuaternion::getIdentity(), ToBullet(center)),
                   results, mask, triggers);
}

int PhysicsScene::OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                 std::span<Collider*> results, LayerMask mask,
                                 QueryTriggers triggers) {
    const glm::vec3 axis = point2 - point1;
    const float length = glm::length(axis);
    queryCapsule_.Resize(std::max(radius, 1e-4f), length * 0.5f);
    // Points that coincide give no direction, and dividing by their length would yield NaN; the
    // identity turn (w comes first) serves instead. For (0, 0, 0) and (0, 0, 4) the length is 4,
    // the axis (0, 0, 1) and the centre (0, 0, 2).
    const glm::quat turn = length > 1e-6f ? TurnFromY(axis / length) : glm::quat(1, 0, 0, 0);
    return Overlap(queryCapsule_, btTransform(ToBullet(turn), ToBullet((point1 + point2) * 0.5f)),
                   results, mask, triggers);
}

bool PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    NearestRayCallback callback(mask, triggers);
    // The end point is computed, so maxDistance must be finite: infinity times a zero component is
    // NaN.
    world_.rayTest(ToBullet(origin), ToBullet(origin + direction * maxDistance), callback);
    if (!callback.hasHit()) {
        // The caller's hit is left untouched on a miss.
        return false;
    }
    hit.collider = BodyOf(*callback.m_collisionObject).collider;
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = origin + direction * hit.distance;
    hit.normal = glm::normalize(ToGlm(callback.normal));
    return true;
}

int PhysicsScene::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> results, LayerMask mask,
                             QueryTriggers triggers) {
    AllRaysCallback callback(*this, origin, direction, maxDistance, results, mask, triggers,
                             ++queryStamp_);
    world_.rayTest(ToBullet(origin), ToBullet(origin + direction * maxDistance), callback);
    const auto found = results.first(static_cast<std::size_t>(callback.count()));
    // Moves entries away from the slots their bodies' queryIndex names, so it has to wait until
    // the ray test is over. Hits at equal distances come out in no particular order.
    std::sort(found.begin(), found.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return callback.count();
}

}  // namespace engine
