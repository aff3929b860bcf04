#pragma once
// Authoring bases for components that write into their object's entity in a way of their own.
// GNAuthoring<> is untyped: its subclass's Setup decides what it writes. GNAuthoring<T> also
// holds one value of T authored in the scene, read-only to others, and remembers where its
// subclass wrote it. Both keep the placement rules of every authoring component
// (GNAuthoringRules.h); GNAuthoring<T> also runs T's check of its authored values. The game's
// authoring classes derive from GNComponent<T> instead, which writes its value itself.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Component.h"
#include "Gannet/ECS/GNAuthoringRules.h"
#include "Gannet/ECS/IGNAuthoring.h"

#include <type_traits>

namespace Gannet {

template <class T = void>
class GNAuthoring;

template <>
class GNAuthoring<void> : public engine::Component, public IGNAuthoring {
public:
    void CheckAuthoring() const override { CheckAuthoringPlacement(*this); }

protected:
    GNAuthoring() = default;
    GNAuthoring(const GNAuthoring& other) : engine::Component(other), IGNAuthoring(other) {}
};

template <class T>
class GNAuthoring : public GNAuthoring<>, public T {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "an authored component is a default-constructible struct");

public:
    /// The value authored in the scene.
    const T& Value() const { return *this; }
    /// Where the subclass's Setup wrote the value, and its world (null before Setup).
    engine::ecs::PackedEntity PackedEntity() const { return _packedEntity; }
    engine::ecs::World* World() const { return _world; }

    void CheckAuthoring() const override {
        GNAuthoring<>::CheckAuthoring();
        GNValidate<T>(Value());
    }

protected:
    GNAuthoring() = default;
    /// A copy (a clone of a template) has written nothing yet.
    GNAuthoring(const GNAuthoring& other) : GNAuthoring<>(other), T(other.Value()) {}

    /// For the subclass's Setup: the entity the value is written to.
    void Remember(engine::ecs::World* world, engine::ecs::PackedEntity entity) {
        _world = world;
        _packedEntity = entity;
    }

private:
    engine::ecs::PackedEntity _packedEntity;
    engine::ecs::World* _world = nullptr;
};

}  // namespace Gannet
