/*
 * Lets a test build a small physics scene in a few calls and then compare what a step reported
 * with a list of strings. The placing helpers return the collider they made, so it can be passed
 * on to Moving for a body and to Recorder for a listener. Recorders made through the fixture
 * append to the same log, which keeps the order of messages across objects. Take hands those lines
 * over and empties the log, so each check sees only what came since the one before.
 */
#pragma once
// Shared by the physics tests: a bare scene graph with its physics world, helpers that place
// colliders, and ContactRecorder, a listener that writes every contact message it hears into
// one shared log.

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsListener.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/PlaneCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::physics_test {

using Lines = std::vector<std::string>;

// Every message as "<own object>:<message>:<other collider's object>".
class ContactRecorder : public Component, public PhysicsListener {
public:
    // Not owned. Record dereferences it unchecked, so it must be set before the first message
    // arrives; the fixture's Recorder does that.
    Lines* log = nullptr;
    // The collision records received, in order.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Collided("CollisionEnter", collision);
    }
    void OnCollisionStay(const Collision& collision) override {
        Collided("CollisionStay", collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        Collided("CollisionExit", collision);
    }

private:
    void Collided(std::string_view message, const Collision& collision) {
        // Kept besides the log line so that tests can look at normals, points and separations.
        // Trigger messages carry no such record and add nothing here.
        collisions.push_back(collision);
        Record(message, *collision.collider);
    }
    void Record(std::string_view message, const Collider& other) {
        log->push_back(gameObject().name() + ":" + std::string(message) + ":" +
                       other.gameObject().name());
    }
};

class PhysicsFixture : public testing::Test,
                       protected test_support::LogCapture,
                       protected test_support::BareWorld {
protected:
    GameObject& Object(std::string name, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject& object = graph.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        return object;
    }

    // The size is given in full edge lengths: {2, 2, 2} reaches 1 from the centre on each axis.
    BoxCollider& Box(std::string name, const glm::vec3& position, const glm::vec3& size,
                     bool trigger = false) {
        auto& box = Object(std::move(name), position).AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }

    SphereCollider& Sphere(std::string name, const glm::vec3& position, float radius,
                           bool trigger = false) {
        auto& sphere = Object(std::move(name), position).AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }

    /// Makes the collider's object a moving body.
    template <class C>
    C& Moving(C& collider) {
        // The type of the collider depends on C, so `template` is needed for the `<` to be read as
        // a template argument list.
        collider.gameObject().template AddComponent<Rigidbody>();
        return collider;
    }

    PlaneCollider& Ground(float height = 0.0f) {
        return Object("Ground", {0, height, 0}).AddComponent<PlaneCollider>();
    }

    ContactRecorder& Recorder(GameObject& object) {
        auto& recorder = object.AddComponent<ContactRecorder>();
        recorder.log = &log;
        return recorder;
    }
    template <class C>
    ContactRecorder& Recorder(C& collider) {
        return Recorder(collider.gameObject());
    }

    /// The messages since the last call.
    Lines Take() {
        // A moved-from vector holds an unspecified value, so the clear is what guarantees an empty
        // log for the next messages.
        Lines lines = std::move(log);
        log.clear();
        return lines;
    }

    // Made after the graph and destroyed before it, as the runtime does.
    PhysicsWorld world{graph};
    Lines log;
};

}  // namespace engine::physics_test
