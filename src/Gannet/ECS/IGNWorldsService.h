#pragma once
// The worlds service as its users see it: the ECS worlds of the game by GUID, with the default
// world under the empty GUID. The game uses only Default(). Worlds are handed out by reference
// and stay valid while the service lives, destroyed ones included (they then report that they
// are destroyed).

#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNGuid.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNService.h"

namespace Gannet {

class IGNWorldsService : public virtual IGNService {
    GN_TYPE(IGNWorldsService, IGNService)
public:
    /// The default world.
    virtual engine::ecs::World& Default() const = 0;
    /// The world stored under `guid`; the default world when there is none.
    virtual engine::ecs::World& GetWorld(const GNGuid& guid) const = 0;
    /// A new world with the default configuration, stored with `started` under a fresh GUID,
    /// which is written to `guid`.
    virtual engine::ecs::World& CreateWorld(GNGuid& guid, bool started) = 0;
    /// Destroys the world stored under `guid` and forgets it; nothing for the empty GUID or a
    /// GUID with no world.
    virtual void DestroyWorld(const GNGuid& guid) = 0;
    /// Destroys the default world and makes a fresh one the default.
    virtual void ResetDefaultWorld() = 0;
};

}  // namespace Gannet
