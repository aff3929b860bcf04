#pragma once
// Reads: new beaches (Beach with the one-pass Init mark), their hill objects and castle
// container, BeachSettings.minScale.
// Writes: lists the hills' and castle points' entities, gives each hill a random maxHeight in
// [0.5, 1.5] and flattens it to minScale, empties the beach's visitor list; removes Init.
// Runs: first in the per-frame group, so every beach system finds its lists filled.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class InitBeachSystem final : public Gannet::GNECSSystem {
    GN_TYPE(InitBeachSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<InitBeachSystem>& injection) {
        injection.Field(&InitBeachSystem::_settings);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a hill, castle container or castle
    /// point without a live entity, or a hill without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void InitHills(int beachEntity, Beach& beach);
    void InitCastlePoints(int beachEntity, const Beach& beach);

    GameSettingsService* _settings = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _newBeaches = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Hill>* _hills = nullptr;
    engine::ecs::Pool<CastleContainer>* _containers = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Client::Init>* _inits = nullptr;
};

}  // namespace Client
