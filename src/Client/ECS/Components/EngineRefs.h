#pragma once
// The game's links from an entity to engine objects of its scene object, authored in the scene.
// The scene owns those objects; the links do not.

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"

namespace Client {

/// The object's animator, whose parameters the animation systems set.
struct AnimatorRef {
    engine::Animator* instance = nullptr;
    static void DescribeFields(auto& fields) { fields.Field("instance", &AnimatorRef::instance); }
    static void Validate(const AnimatorRef& ref) { engine::RequireSet("instance", ref.instance); }
};

struct CharacterControllerRef {
    engine::CharacterController* instance = nullptr;
    static void DescribeFields(auto& fields) {
        fields.Field("instance", &CharacterControllerRef::instance);
    }
    static void Validate(const CharacterControllerRef& ref) {
        engine::RequireSet("instance", ref.instance);
    }
};

/// The object's collider; its authoring fills it with the object's own collider when the scene
/// names none (ColliderRefAuthoring).
struct ColliderRef {
    engine::Collider* instance = nullptr;
    static void DescribeFields(auto& fields) { fields.Field("instance", &ColliderRef::instance); }
};

/// The transform of the object's visible model.
struct GraphicTransformRef {
    engine::Transform* instance = nullptr;
    static void DescribeFields(auto& fields) {
        fields.Field("instance", &GraphicTransformRef::instance);
    }
};

struct SphereColliderRef {
    engine::SphereCollider* instance = nullptr;
    static void DescribeFields(auto& fields) {
        fields.Field("instance", &SphereColliderRef::instance);
    }
};

}  // namespace Client
