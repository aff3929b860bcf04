#pragma once
// Reads: polluting beaches (Beach; none Dirty or resting), the entities that entered or left
// their trigger volume this physics step, the visitors' marks (Buyer, Spawned, BeachTarget,
// Entered), BeachSettings (maxWalkCount, spawnTime).
// Writes: lists each visitor newly on the sand in EnteredEntities, counts it (walkCount,
// occupancyPercent), raises every hill toward occupancyPercent of its maxHeight and marks the
// visitor Entered; drops leavers from the list; at full pollution resets the counters and
// marks the beach Dirty, the hills left at full height.
// Runs: in the fixed-step group, after the tool's activation and before the castle cleaning.

#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Services/GameSettingsService.h"
#include "Client/Services/SoundService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

namespace Client {

class BeachPollutionSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BeachPollutionSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<BeachPollutionSystem>& injection) {
        injection.Field(&BeachPollutionSystem::_settings).Field(&BeachPollutionSystem::_sounds);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead handle in an event set or in
    /// the hill list, or a hill without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Whether `visitor` is one to count now on `beach`.
    bool CountsOn(const Beach& beach, int visitor, engine::ecs::PackedEntity handle) const;
    void RaiseHills(int beachEntity, const Beach& beach);

    GameSettingsService* _settings = nullptr;
    SoundService* _sounds = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _polluting = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Enter>* _enters = nullptr;
    engine::ecs::Pool<Gannet::GNTrigger3D_Exit>* _exits = nullptr;
    engine::ecs::Pool<Buyer>* _buyers = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<BeachTarget>* _beachTargets = nullptr;
    engine::ecs::Pool<Entered>* _entered = nullptr;
    engine::ecs::Pool<Hill>* _hills = nullptr;
    engine::ecs::Pool<ChangeHillHeight>* _changes = nullptr;
    engine::ecs::Pool<HasBeenCleaned>* _cleaned = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
};

}  // namespace Client
