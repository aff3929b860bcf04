#pragma once
// Reads: the visitors on each beach building a castle (BuildingCastle, no MoveTarget), their
// castle (Spawned while it stands), whether the beach is Dirty, the frame clock.
// Writes: while building, stretches the castle's build animation to the build time and counts
// the time down; a builder whose castle was broken cries (Cry_b, CryType_int, and a crying or
// angry face over its head in place of any text bubble) for 2 seconds more; once the time is up
// or the beach is dirty, the build ends: the castle plays at its own speed, castleCount drops,
// BuildingCastle and Wait come off and the crying and its face stop. The castle itself stays.
// Runs: in the per-frame group, right after the castle spawn.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/CastleFeature/CastleRules.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class CastleBuildSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CastleBuildSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<CastleBuildSystem>& injection) {
        injection.Field(&CastleBuildSystem::_settings);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a dead visitor or castle, or a missing
    /// castle container.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// One frame of `visitor`'s work on its castle.
    void Work(int visitor, bool beachDirty, CastleContainer& container);
    void Cry(int visitor, bool crying, int type);

    GameSettingsService* _settings = nullptr;
    CastleRules _rules;
    engine::ecs::Filter* _beachFilter = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
    engine::ecs::Pool<MoveTarget>* _targets = nullptr;
    engine::ecs::Pool<BuildingCastle>* _building = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<RequestTextNotification>* _textRequests = nullptr;
    engine::ecs::Pool<RequestEmojiNotification>* _emojiRequests = nullptr;
};

}  // namespace Client
