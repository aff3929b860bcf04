#pragma once
// The worlds service: owns the ECS worlds, the default one stored under the empty GUID with
// "started" true from construction. Bound under IGNWorldsService by the context root.

#include "Gannet/ECS/IGNWorldsService.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Gannet {

class GNWorldsService : public IGNWorldsService {
    GN_TYPE(GNWorldsService, IGNWorldsService)
public:
    GNWorldsService();

    engine::ecs::World& Default() const override { return *_default; }
    engine::ecs::World& GetWorld(const GNGuid& guid) const override;
    engine::ecs::World& CreateWorld(GNGuid& guid, bool started) override;
    void DestroyWorld(const GNGuid& guid) override;
    void ResetDefaultWorld() override;

    /// The "started" flag stored with the world under `guid`; false when there is none.
    bool IsStarted(const GNGuid& guid) const;

private:
    // Moves the world to the destroyed ones after destroying it.
    void Retire(std::unique_ptr<engine::ecs::World> world);

    std::unordered_map<GNGuid, std::unique_ptr<engine::ecs::World>> _ecsWorlds;
    std::unordered_map<GNGuid, bool> _ecsWorldsStates;
    engine::ecs::World* _default = nullptr;
    // Destroyed worlds stay allocated, so a group or handle still pointing at one finds a world
    // that reports it is destroyed rather than freed memory.
    std::vector<std::unique_ptr<engine::ecs::World>> _destroyedWorlds;
};

}  // namespace Gannet
