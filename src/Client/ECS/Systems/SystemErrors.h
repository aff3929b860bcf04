#pragma once
// The errors of a system meeting a broken link at run time: an object with no entity, a dead
// handle, a missing transform. Each is a std::logic_error that ends the pass of the system's
// group for the frame, and says in one line which system met what, and on which object:
// "IssueZoneSystem: 'Lounger Counter' names a serving spot with no entity".

#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace Client {

/// How a message names `object`: its name in quotes, through engine::Excerpt.
std::string ObjectLabel(const engine::GameObject& object);
/// How a message names `entity`: as its scene object (by its GameObjectRef, else its
/// TransformRef), or "entity 12" when it has none.
std::string EntityLabel(engine::ecs::World& world, int entity);

/// Throws std::logic_error("<system>: <subject> <problem>").
[[noreturn]] void ThrowBrokenLink(std::string_view system, std::string_view subject,
                                  std::string_view problem);

/// The transform of `entity`; throws "... has no transform" when it has none.
engine::Transform& RequireTransform(std::string_view system,
                                    engine::ecs::Pool<Gannet::TransformRef>& transforms,
                                    int entity);
/// The physics world of `object`'s scene; throws "... is in a scene with no physics world".
engine::PhysicsWorld& RequirePhysics(std::string_view system, const engine::GameObject& object);
/// The live entity of `object`, which `owner` names as its `role` ("serving spot"); throws
/// "'Owner' names no serving spot" for a null object and "'Owner' names a serving spot with no
/// entity" for one without a live entity.
int RequireLinkedEntity(std::string_view system, engine::ecs::World& world, int owner,
                        const engine::GameObject* object, std::string_view role);
/// The entity of `handle`, which `owner` lists as a `role` ("hill"); throws "'Owner' lists a
/// dead hill" when it is not alive.
int RequireAlive(std::string_view system, engine::ecs::World& world, int owner,
                 engine::ecs::PackedEntity handle, std::string_view role);

}  // namespace Client
