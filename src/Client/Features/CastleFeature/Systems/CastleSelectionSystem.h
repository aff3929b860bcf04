#pragma once
// Reads: the visitors on each beach (EnteredEntities) that have just strolled onto the sand
// (Walk, Entered), the castle container and its points (Hold), CastleSettings.
// Writes: takes Entered off each (one chance per stroll); with a draw in [1, 100] not above
// castleWeight, room for another builder and a free point, sends the visitor to that point to
// build (CanBuildCastle, MoveTarget, Walk off) and holds the point.
// Runs: in the per-frame group, after the trash flights.

#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/CastleFeature/CastleRules.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class CastleSelectionSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CastleSelectionSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<CastleSelectionSystem>& injection) {
        injection.Field(&CastleSelectionSystem::_settings);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead handle, a missing container or
    /// a point without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The first free castle point of `container`, or -1.
    int FreePoint(int containerOwner, const CastleContainer& container) const;

    GameSettingsService* _settings = nullptr;
    CastleRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _beachFilter = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Walk>* _walks = nullptr;
    engine::ecs::Pool<Entered>* _entered = nullptr;
    engine::ecs::Pool<CanBuildCastle>* _builders = nullptr;
    engine::ecs::Pool<MoveTarget>* _targets = nullptr;
    engine::ecs::Pool<Hold>* _holds = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
