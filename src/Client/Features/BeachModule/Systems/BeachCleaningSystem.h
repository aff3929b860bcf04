#pragma once
// Reads: dirty beaches (Beach, Dirty; none resting), the tool owners in their zone
// (ToolsParent), the hills and castles each tool's contact body touched this physics step,
// BeachSettings (minScale, despawnTime, delay).
// Writes: flattens every touched hill not yet cleaned (ChangeHillHeight toward minScale,
// HasBeenCleaned) and counts it in occupancyPercent; breaks touched castles (DestroyCastle);
// once every hill is cleaned the beach is clean: counters and visitor list reset, Dirty off,
// Delay on.
// Runs: in the fixed-step group, after the castle cleaning and before the player's animator.

#include "Client/Balance/BalanceService.h"
#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/CleaningTool.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Services/GameSettingsService.h"
#include "Client/Services/SoundService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Client {

class BeachCleaningSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BeachCleaningSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<BeachCleaningSystem>& injection) {
        injection.Field(&BeachCleaningSystem::_settings)
            .Field(&BeachCleaningSystem::_sounds)
            .Field(&BeachCleaningSystem::_balance);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead handle in a zone or event set,
    /// a tool or contact body without an entity, or a hill without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Cleans what the tool of `owner` touched this step.
    void CleanWithTool(Beach& beach, int owner);

    GameSettingsService* _settings = nullptr;
    SoundService* _sounds = nullptr;
    /// Counts each cleaning; none bound, none counted.
    BalanceService* _balance = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _dirtyBeaches = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<ToolsParent>* _toolsParents = nullptr;
    engine::ecs::Pool<SandCleaningTool>* _tools = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<Hill>* _hills = nullptr;
    engine::ecs::Pool<ChangeHillHeight>* _changes = nullptr;
    engine::ecs::Pool<HasBeenCleaned>* _cleaned = nullptr;
    engine::ecs::Pool<Castle>* _castles = nullptr;
    engine::ecs::Pool<DestroyCastle>* _breaking = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
    engine::ecs::Pool<Delay>* _delays = nullptr;
};

}  // namespace Client
