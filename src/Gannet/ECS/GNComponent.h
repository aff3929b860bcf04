#pragma once
// Typed authoring: a scene component holding one value of the component type T, authored in the
// scene with T's own fields, which it writes into its object's entity when the entity root makes
// the entity. The authoring class of T is registered under "_" + T's name:
//
//     registry.Register<Gannet::GNComponent<Velocity>>("_Velocity");
//
// T describes its authored fields once, on itself, for whichever authoring class reads them:
//
//     struct Velocity {
//         glm::vec3 value{0.0f};
//         glm::vec3 previousPosition{0.0f};
//         static void DescribeFields(auto& fields) {
//             fields.Field("value", &Velocity::value)
//                 .Field("previousPosition", &Velocity::previousPosition);
//         }
//     };
//
// The authoring class derives from T, which is how the scene file's reader reaches T's members;
// Value() is that stored value. A mark (a type without fields) needs no DescribeFields. T may
// check its authored values with a static Validate (GNAuthoringRules.h); the authoring class
// keeps the placement rules of every authoring component.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Component.h"
#include "Gannet/ECS/GNAuthoringRules.h"
#include "Gannet/ECS/IEcsInit.h"
#include "Gannet/ECS/IGNComponent.h"

#include <type_traits>

namespace Gannet {

template <class T>
class GNComponent : public engine::Component, public IGNComponent, public T {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "an authored component is a default-constructible struct");

public:
    GNComponent() = default;
    /// A copy (a clone of a template) has written nothing yet.
    GNComponent(const GNComponent& other)
        : engine::Component(other), IGNComponent(other), T(other.Value()) {}

    /// The value authored in the scene. Writing it does not touch the entity's component.
    T& Value() { return *this; }
    const T& Value() const { return *this; }
    void SetValue(const T& value) { Value() = value; }

    /// The entity the value was written to, and its world (null before Setup).
    engine::ecs::PackedEntity PackedEntity() const { return _packedEntity; }
    engine::ecs::World* World() const { return _world; }

    /// Placement on an object with a GNEntity and no other authoring of this class, and T's
    /// check of the stored value.
    void CheckAuthoring() const override {
        CheckAuthoringPlacement(*this);
        GNValidate<T>(Value());
    }

    /// Checks the authoring rules (std::invalid_argument naming the object, the class and the
    /// field), then remembers the world and handle; if the entity is alive, runs T's first-write
    /// routine on the stored value (so the stored value itself is initialised) and adds a copy
    /// of it to the entity. Throws std::logic_error when the entity already has a T.
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override {
        engine::CheckComponentAuthoring(*this);
        _world = world;
        _packedEntity = entity;
        int id = 0;
        if (!world || !entity.Unpack(world, id)) {
            return;
        }
        GNEcsInit<T>(Value());
        world->GetPool<T>().Add(id) = Value();
    }

private:
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::World* _world = nullptr;
};

}  // namespace Gannet
