#pragma once
// An order for objects of one template, made one after another at one place and each sent into
// a stack. The ordering system puts it on a new entity of its own with every field set and
// currentDelayTimer 0; ObjectSpawnerSystem carries it out and removes it when done, and the
// entity, left without components, goes with it. Never authored.

#include "Engine/Ecs/PackedEntity.h"
#include "Gannet/Pools/GNPrefab.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Client {

struct ObjectsSpawner {
    /// The pool template to spawn.
    Gannet::GNPrefab objectPrefab;
    /// Objects still to spawn.
    int count = 0;
    /// Where each object appears, and its rotation.
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The owner of the stack each object is sent into; a dead one leaves them where they
    /// appear.
    engine::ecs::PackedEntity pickupTargetEntity;
    /// Seconds between two objects.
    float delayBetweenSpawn = 0.0f;
    /// Seconds left before the next object; 0 at first, so the first comes at once.
    float currentDelayTimer = 0.0f;

    /// Reset in place by its pool: the template's id keeps its storage, where a fresh template
    /// would make a new random id for every payment.
    void Reset() {
        objectPrefab.Reset();
        count = 0;
        targetPosition = glm::vec3(0.0f);
        targetRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        pickupTargetEntity = {};
        delayBetweenSpawn = 0.0f;
        currentDelayTimer = 0.0f;
    }
};

}  // namespace Client
