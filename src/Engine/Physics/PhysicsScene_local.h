#pragma once
// Private to the physics module: the Bullet side of a PhysicsWorld. Every collider that has
// been in the world owns a body slot here until it is destroyed; the slot's collision object is
// in Bullet's world only while the collider is active and enabled. Contacts are tracked as
// pairs keyed by the two colliders' instance ids, so that they are delivered in creation order
// and survive a collider leaving and coming back between two steps.
//
// Which pairs Bullet looks at: colliders whose layers meet, at least one of them moving (under
// an enabled Rigidbody, or a character controller). Two static colliders never meet.
//
// Split by topic: PhysicsScene.cpp (bodies, transforms), PhysicsSceneContacts.cpp (the step's
// contacts and their delivery), PhysicsSceneQueries.cpp (overlaps, rays) and
// PhysicsSceneSweeps.cpp (what the character controller asks).

#include "Engine/Physics/BulletShapes_local.h"
#include "Engine/Physics/Bullet_local.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerCollisionMatrix.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class PhysicsListener;
class Rigidbody;
class SceneGraph;

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// One collider's slot: its Bullet object and what the world needs to know about it.
/// The contact listeners among an object's components, looked for again only when they change.
struct ObjectListeners {
    // Room made when a body is made: enough for most objects.
    static constexpr std::size_t kReserved = 2;

    const GameObject* object = nullptr;
    std::uint64_t componentsVersion = 0;
    std::vector<std::pair<Component*, PhysicsListener*>> found;
};

struct PhysicsBody {
    Collider* collider = nullptr;
    /// The enabled Rigidbody it belongs to, or null.
    Rigidbody* rigidbody = nullptr;
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    /// Its slot in the scene.
    int index = -1;
    /// The collider's instance id: contacts are delivered in this order.
    int id = 0;
    int layer = 0;
    /// Index in the list of bodies in the world; -1 while out of it.
    int listIndex = -1;
    bool moving = false;
    bool controller = false;
    bool trigger = false;
    /// The step that will see its latest change of pose or shape.
    std::uint32_t changedStep = 0;
    /// Per-query bookkeeping: the query that last counted it and where it went in the results.
    std::uint32_t queryStamp = 0;
    int queryIndex = -1;
    /// Those of the collider's object, and of its Rigidbody's object when that is another.
    ObjectListeners listeners;
    ObjectListeners bodyListeners;
};

/// What a swept shape met first.
struct SweepHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    /// Facing the swept shape.
    glm::vec3 normal{0.0f};
    Collider* collider = nullptr;
};

class PhysicsScene {
public:
    PhysicsScene(SceneGraph& graph, const LayerCollisionMatrix& matrix);
    /// Takes every body out of Bullet and unlinks the colliders, which stay usable.
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    SceneGraph& graph() const { return graph_; }
    const LayerCollisionMatrix& matrix() const { return matrix_; }
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // Colliders (PhysicsScene.cpp).
    /// Puts the collider into the world (giving it a body the first time). A collider whose
    /// values cannot make a shape is refused with an error line and stays out.
    void Enter(Collider& collider);
    /// Takes it out; its contacts end at the next step.
    void Leave(Collider& collider);
    /// Frees its body, telling the colliders still touching it that the contact ended.
    void Forget(Collider& collider);
    /// Its shape values or its trigger flag changed.
    void Reshape(Collider& collider);
    /// A Rigidbody on `object` was enabled or disabled: the colliders it holds change side.
    void RefreshRigidbodies(GameObject& object);
    bool InWorld(int body) const;
    PhysicsBody& Body(int body) { return *bodies_[static_cast<std::size_t>(body)]; }
    const PhysicsBody& Body(int body) const { return *bodies_[static_cast<std::size_t>(body)]; }
    int bodyCount() const { return static_cast<int>(inWorld_.size()); }

    /// Mirrors every moved transform and every new layer into Bullet.
    void SyncTransforms();
    /// Moves a body's shape centre to `center` at once (the character controller's moves).
    void PlaceAt(PhysicsBody& body, const glm::vec3& center);

    // The step (PhysicsSceneContacts.cpp).
    void Step();

    // Queries (PhysicsSceneQueries.cpp). Arguments are checked by PhysicsWorld.
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                   std::span<Collider*> results, LayerMask mask, QueryTriggers triggers);
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask, QueryTriggers triggers);
    int OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                       std::span<Collider*> results, LayerMask mask, QueryTriggers triggers);
    /// `direction` is unit length.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, LayerMask mask, QueryTriggers triggers);
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::span<RaycastHit> results, LayerMask mask, QueryTriggers triggers);

    // For the character controller (PhysicsSceneSweeps.cpp). Both look at the solid colliders
    // the body's layer meets, never at the body itself.
    /// Sweeps the body's shape with its centre from `from` along the unit `direction` for
    /// `distance`. Surfaces the motion leaves or slides along are not hits, so a shape resting
    /// on the ground can slide over it.
    bool Sweep(const PhysicsBody& body, const glm::vec3& from, const glm::vec3& direction,
               float distance, SweepHit& hit);
    /// A ray from `from` along the unit `direction`: the normal of the first surface within
    /// `distance`.
    bool Probe(const PhysicsBody& body, const glm::vec3& from, const glm::vec3& direction,
               float distance, glm::vec3& normal);
    /// With the body's centre at `at`: the displacement that takes it out of its deepest
    /// overlap with a solid collider; false when it overlaps none.
    bool Penetration(PhysicsBody& body, const glm::vec3& at, glm::vec3& push);

    /// The body of a collider that has one here.
    PhysicsBody& BodyOf(const Collider& collider) { return Body(collider.body_); }
    /// The body of a Bullet object of this world.
    static PhysicsBody& BodyOf(const btCollisionObject& object) {
        return *static_cast<PhysicsBody*>(object.getUserPointer());
    }

private:
    // A dispatcher that skips the narrow phase of pairs where nothing moved since the last
    // step: their contact manifolds still hold.
    class StepDispatcher : public btCollisionDispatcher {
    public:
        explicit StepDispatcher(btCollisionConfiguration* configuration);
        std::uint32_t step = 0;

    private:
        static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info);
    };
    // Layers that meet, at least one side moving.
    class PairFilter : public btOverlapFilterCallback {
    public:
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                     btBroadphaseProxy* proxy1) const override;
    };

    // A contact between two bodies during one step, keyed by their ids (lower one first).
    struct ContactPair {
        std::uint64_t key = 0;
        int first = -1;
        int second = -1;
        bool trigger = false;
        int contacts = -1;  // into contactSets_, for a touching solid pair
    };
    // The contact points of a solid pair, as the first body sees them.
    struct ContactSet {
        std::array<ContactPoint, Collision::kMaxContacts> points{};
        int count = 0;
    };
    enum class Phase { Enter, Stay, Exit };

    // PhysicsScene.cpp.
    int NewBody(Collider& collider);
    void AddToBullet(PhysicsBody& body);
    void RemoveFromBullet(PhysicsBody& body);
    // Shape size and pose from the collider's values and transform.
    void Place(PhysicsBody& body);
    void FindRigidbody(PhysicsBody& body);
    void FreeBody(int index);

    // PhysicsSceneContacts.cpp.
    void FindContacts();
    void DeliverContacts();
    void Deliver(const ContactPair& pair, bool trigger, Phase phase, bool withContacts);
    void DeliverTo(int receiver, int other, bool trigger, Phase phase, const ContactSet* contacts,
                   bool flip);
    void DeliverToObject(GameObject& object, ObjectListeners& listeners, Collider& other,
                         bool trigger, Phase phase, const Collision& collision);
    static void FindListeners(const GameObject& object, ObjectListeners& listeners);
    // Ends the contacts of a body that is being freed.
    void EndContactsOf(int index);
    // Rebuilds the broadphase trees once as many colliders were added since the last rebuild as
    // were there before: trees grown one insertion at a time in the order of a file are
    // lopsided, and the step's incremental upkeep does not even that out. The rebuild waits
    // until the new colliders that keep still have left Bullet's tree of moving proxies for its
    // tree of resting ones, which it fills one insertion at a time again: rebuilt at once, the
    // resting tree would be lopsided anyway (a step at 50 000 colliders costs a quarter more).
    void BalanceAfterLoad();
    static constexpr int kStepsToSettle = 3;
    // Frees the bodies forgotten while contacts were being delivered.
    void FreeForgotten();

    // PhysicsSceneQueries.cpp.
    int Overlap(btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                LayerMask mask, QueryTriggers triggers);

    SceneGraph& graph_;
    LayerCollisionMatrix matrix_;

    btDefaultCollisionConfiguration configuration_;
    StepDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    PairFilter filter_;
    btCollisionWorld world_;

    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // slots; null when free
    std::vector<int> freeSlots_;
    std::vector<int> inWorld_;
    std::vector<int> synced_;  // this sync's moved bodies
    std::vector<Collider*> colliderScratch_;
    std::uint32_t step_ = 1;  // the next step's number
    // Colliders added since the trees were last rebuilt whole; see BalanceAfterLoad.
    std::size_t addedSinceBalance_ = 0;
    int stepsToBalance_ = 0;  // steps until the rebuild a load asked for; 0 for none

    std::vector<ContactPair> previous_;  // last step's touching pairs, by key
    std::vector<ContactPair> current_;
    std::vector<ContactSet> contactSets_;
    bool delivering_ = false;
    std::vector<int> forgottenWhileDelivering_;

    // The shapes and object the queries probe with.
    btCollisionObject queryObject_;
    ResizableBox queryBox_;
    btSphereShape querySphere_{0.5f};
    ResizableCapsule queryCapsule_;
    std::uint32_t queryStamp_ = 0;
};

}  // namespace engine
