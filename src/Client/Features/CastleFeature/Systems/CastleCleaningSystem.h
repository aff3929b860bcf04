#pragma once
// Reads: beaches with someone in their zone (Beach, CanInteract), the trigger contacts the
// admitted entities made this physics step, BeachSettings.despawnTime.
// Writes: breaks (DestroyCastle) every castle that a character on the beach walked into.
// Runs: in the fixed-step group, after the pollution count and before the cleaning.

#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Client {

class CastleCleaningSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CastleCleaningSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<CastleCleaningSystem>& injection) {
        injection.Field(&CastleCleaningSystem::_settings);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead handle in a zone or event set.
    void Tick(engine::ecs::Systems& systems) override;

private:
    GameSettingsService* _settings = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _occupied = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<Castle>* _castles = nullptr;
    engine::ecs::Pool<DestroyCastle>* _breaking = nullptr;
};

}  // namespace Client
