#pragma once
// The framework's reference components: an entity's links to the engine objects of its scene
// object. The scene owns those objects; the links do not. The entity root adds GameObjectRef and
// TransformRef to every entity it makes; RigidbodyRef is authored (_RigidbodyRef).

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Gannet {

struct GameObjectRef {
    engine::GameObject* instance = nullptr;
};

struct TransformRef {
    engine::Transform* instance = nullptr;
    /// World position when the entity was made; the pool service overwrites it with the spawn
    /// position of a reused object.
    glm::vec3 InitialPosition{0.0f};
    /// World rotation when the entity was made; overwritten like InitialPosition.
    glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Local scale when the entity was made.
    glm::vec3 InitialScale{0.0f};
};

struct RigidbodyRef {
    engine::Rigidbody* instance = nullptr;
    static void DescribeFields(auto& fields) { fields.Field("instance", &RigidbodyRef::instance); }
};

}  // namespace Gannet
