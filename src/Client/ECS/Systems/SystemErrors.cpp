/*
 * Turns a broken scene link into a std::logic_error that names the system, the object and the
 * problem. The Require functions return a usable reference or entity id, or else build a label and
 * hand it to ThrowBrokenLink, which does not return. Labels are built only on the failing path, so
 * a successful lookup formats no text.
 */
#include "Client/ECS/Systems/SystemErrors.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Client {

std::string ObjectLabel(const engine::GameObject& object) {
    return fmt::format("'{}'", engine::Excerpt(object.name()));
}

std::string EntityLabel(engine::ecs::World& world, int entity) {
    // The pools are consulted only while both the world and the entity are alive. Otherwise the
    // label falls back to the bare number, so an error about a dead entity can still be worded.
    if (world.IsAlive() && world.IsEntityAlive(entity)) {
        auto& objects = world.GetPool<Gannet::GameObjectRef>();
        if (objects.Has(entity) && objects.Get(entity).instance) {
            return ObjectLabel(*objects.Get(entity).instance);
        }
        auto& transforms = world.GetPool<Gannet::TransformRef>();
        if (transforms.Has(entity) && transforms.Get(entity).instance) {
            return ObjectLabel(transforms.Get(entity).instance->gameObject());
        }
    }
    return fmt::format("entity {}", entity);
}

void ThrowBrokenLink(std::string_view system, std::string_view subject, std::string_view problem) {
    throw std::logic_error(fmt::format("{}: {} {}", system, subject, problem));
}

engine::Transform& RequireTransform(std::string_view system,
                                    engine::ecs::Pool<Gannet::TransformRef>& transforms,
                                    int entity) {
    engine::Transform* transform =
        transforms.Has(entity) ? transforms.Get(entity).instance : nullptr;
    // Covers both a missing component and one whose instance is null. ThrowBrokenLink is
    // [[noreturn]], so the dereference below is reached only with a transform.
    if (!transform) {
        ThrowBrokenLink(system, EntityLabel(transforms.GetWorld(), entity), "has no transform");
    }
    return *transform;
}

engine::PhysicsWorld& RequirePhysics(std::string_view system, const engine::GameObject& object) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(object.graph());
    if (!physics) {
        ThrowBrokenLink(system, ObjectLabel(object), "is in a scene with no physics world");
    }
    return *physics;
}

int RequireLinkedEntity(std::string_view system, engine::ecs::World& world, int owner,
                        const engine::GameObject* object, std::string_view role) {
    if (!object) {
        ThrowBrokenLink(system, EntityLabel(world, owner), fmt::format("names no {}", role));
    }
    int entity = 0;
    // The 0 in entity is only a starting value: it is returned to the caller only after GetEntity
    // has reported success.
    if (!Gannet::GNEntityMappingService::GetEntity(*object, &world, entity)) {
        ThrowBrokenLink(system, EntityLabel(world, owner),
                        fmt::format("names a {} with no entity", role));
    }
    return entity;
}

int RequireAlive(std::string_view system, engine::ecs::World& world, int owner,
                 engine::ecs::PackedEntity handle, std::string_view role) {
    int entity = 0;
    if (!handle.Unpack(&world, entity)) {
        ThrowBrokenLink(system, EntityLabel(world, owner), fmt::format("lists a dead {}", role));
    }
    return entity;
}

}  // namespace Client
