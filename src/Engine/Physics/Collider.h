#pragma once
// The base of every collider component. A collider is in the physics world while it is active
// and enabled and its graph has a PhysicsWorld; it leaves when disabled, deactivated or
// destroyed. Its world pose follows its object's transform (synchronised at each physics step);
// its shape values take effect at once.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class PhysicsScene;
class Rigidbody;

/// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Plane };

    Kind kind = Kind::Box;
    /// Box: full edge lengths.
    glm::vec3 size{1.0f};
    /// Sphere and capsule.
    float radius = 0.5f;
    /// Capsule: end to end, caps included; below twice the radius it is a sphere.
    float height = 2.0f;
    /// Capsule: the axis it lies along, 0 X, 1 Y, 2 Z.
    int axis = 1;
    /// The object's rotation is ignored: the shape keeps the world axes.
    bool upright = false;
};

class Collider : public Component {
public:
    /// A trigger reports overlaps (trigger messages) and blocks nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    /// The shape's centre in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    /// The shape in local space, without the centre.
    virtual ColliderShape shape() const = 0;

    /// In the physics world now.
    bool inWorld() const;
    /// The enabled Rigidbody on this object or its nearest ancestor with one, while in the
    /// world; null for a static collider.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider() = default;
    /// Copies the values; the copy is in no world.
    Collider(const Collider& other);

    /// Declares the fields colliders author: "center", and "isTrigger" unless the type has no
    /// use for it.
    template <class T>
    static void DescribeColliderFields(FieldList<T>& fields, bool withTrigger = true) {
        if (withTrigger) {
            fields.Field("isTrigger", &Collider::isTrigger_);
        }
        fields.Field("center", &Collider::center_);
    }
    /// For the setters of shape values: throws std::invalid_argument naming `field` unless
    /// `value` is finite and not negative.
    static void CheckSize(float value, const char* field);
    /// Tells the world that a value of shape() changed.
    void ShapeChanged();

    /// The world's side of this collider; null while it has none.
    PhysicsScene* physicsScene() const { return scene_; }
    int bodyIndex() const { return body_; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsScene;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsScene* scene_ = nullptr;  // set while the collider has a body in a world
    int body_ = -1;
};

}  // namespace engine
