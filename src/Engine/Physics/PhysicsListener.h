#pragma once
// The contact messages of the physics step. A component that wants them derives from this
// interface as well as from Component; the physics step finds it among the components of the
// collider's object (and of the object of the Rigidbody the collider belongs to) and calls it
// while it is active and enabled.
//
// Trigger messages come in pairs where at least one collider is a trigger, collision messages
// where both are solid. Each step a touching pair gives Enter once, then Stay every step, then
// Exit once when they part or one of them leaves the world.

namespace engine {

class Collider;
struct Collision;

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// `collision.collider` is the other collider; the record is valid during the call only.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// The record has no contact points.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    PhysicsListener() = default;
    PhysicsListener(const PhysicsListener&) = default;
    PhysicsListener& operator=(const PhysicsListener&) = default;
};

}  // namespace engine
