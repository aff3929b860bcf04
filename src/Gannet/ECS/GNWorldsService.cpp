/*
 * Owns ECS worlds in a map keyed by GUID, with a second map of started flags whose entries are
 * added and erased alongside. The default world sits in the same map and is also cached as a raw
 * pointer. Worlds taken out of use go through Retire, which destroys them but keeps their memory.
 */
#include "Gannet/ECS/GNWorldsService.h"

#include "Gannet/Core/GNConstants.h"

#include <utility>

namespace Gannet {

GNWorldsService::GNWorldsService() {
    auto world = std::make_unique<engine::ecs::World>();
    _default = world.get();
    _ecsWorlds.emplace(GNConstants::EmptyGUID, std::move(world));
    _ecsWorldsStates.emplace(GNConstants::EmptyGUID, true);
}

engine::ecs::World& GNWorldsService::GetWorld(const GNGuid& guid) const {
    const auto found = _ecsWorlds.find(guid);
    return found != _ecsWorlds.end() ? *found->second : *_default;
}

engine::ecs::World& GNWorldsService::CreateWorld(GNGuid& guid, bool started) {
    GNGuid fresh = GNGuid::NewGuid();
    auto world = std::make_unique<engine::ecs::World>();
    // Taken before the move: only the owning pointer moves, so the reference stays good.
    engine::ecs::World& created = *world;
    _ecsWorlds.emplace(fresh, std::move(world));
    _ecsWorldsStates.emplace(fresh, started);
    guid = fresh;
    return created;
}

void GNWorldsService::DestroyWorld(const GNGuid& guid) {
    // The default world's key is refused, since erasing it would leave _default on a retired
    // world.
    if (guid.IsEmpty()) {
        return;
    }
    const auto found = _ecsWorlds.find(guid);
    if (found == _ecsWorlds.end()) {
        return;
    }
    // Ownership leaves the map first, because erasing the entry would otherwise free the world.
    std::unique_ptr<engine::ecs::World> world = std::move(found->second);
    // Reads the key through found, so it must come before that entry is erased.
    _ecsWorldsStates.erase(found->first);
    _ecsWorlds.erase(found);
    Retire(std::move(world));
}

void GNWorldsService::ResetDefaultWorld() {
    auto fresh = std::make_unique<engine::ecs::World>();
    std::unique_ptr<engine::ecs::World>& slot = _ecsWorlds[GNConstants::EmptyGUID];
    std::unique_ptr<engine::ecs::World> old = std::exchange(slot, std::move(fresh));
    // The cached pointer must follow the slot; the started flag is left as it was.
    _default = slot.get();
    Retire(std::move(old));
}

bool GNWorldsService::IsStarted(const GNGuid& guid) const {
    const auto found = _ecsWorldsStates.find(guid);
    return found != _ecsWorldsStates.end() && found->second;
}

void GNWorldsService::Retire(std::unique_ptr<engine::ecs::World> world) {
    world->Destroy();
    _destroyedWorlds.push_back(std::move(world));
}

}  // namespace Gannet
