/*
 * Writes the zones' debug lines, naming scene objects where entities have them. Both log functions
 * test the debug flag first and change nothing in the world, so callers may call them
 * unconditionally.
 */
#include "Client/Features/InteractionZoneModule/Systems/ZoneDebugLog.h"

#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

namespace {

// The scene object an entity root made the entity for; null for a bare entity.
const engine::GameObject* ObjectOf(engine::ecs::World& world, int entity) {
    engine::ecs::Pool<Gannet::GameObjectRef>& objects = world.GetPool<Gannet::GameObjectRef>();
    return objects.Has(entity) ? objects.Get(entity).instance : nullptr;
}

}  // namespace

void LogAdmission(engine::ecs::World& world, std::int64_t frame, int zone,
                  engine::ecs::PackedEntity entity) {
    // Leaving here spares the handle and object lookups while debugging is off.
    if (!Gannet::GNDebug::IsDebug()) {
        return;
    }
    int admitted = -1;
    // Admit does not check that the handle is alive, so a dead entity can arrive here; it is
    // logged as "an entity", like one without a scene object.
    const engine::GameObject* object =
        entity.Unpack(&world, admitted) ? ObjectOf(world, admitted) : nullptr;
    Gannet::GNDebug::Log(ObjectOf(world, zone), "Frame {0}: admits {1}", frame,
                         object ? std::string_view(object->name()) : std::string_view("an entity"));
}

void LogBroadcast(engine::ecs::World& world, std::int64_t frame, int zone,
                  std::string_view eventName) {
    if (Gannet::GNDebug::IsDebug()) {
        Gannet::GNDebug::Log(ObjectOf(world, zone), "Frame {0}: broadcasts {1}", frame, eventName);
    }
}

}  // namespace Client
