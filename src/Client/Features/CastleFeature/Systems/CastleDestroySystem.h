#pragma once
// Reads: collapsing castles (Castle, AnimatorRef, DestroyCastle), their point (Link), the frame
// clock.
// Writes: plays each castle's "Down" animation stretched to its destroy delay; once the delay
// has run out, frees its point (Hold off) and hands the castle to DestroySystem (Destroy).
// Runs: in the late group, after the stacks' hands and before DestroySystem.

#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/CastleFeature/CastleRules.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Services/SoundService.h"
#include "Engine/Ecs/Filter.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class CastleDestroySystem final : public Gannet::GNECSSystem {
    GN_TYPE(CastleDestroySystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<CastleDestroySystem>& injection) {
        injection.Field(&CastleDestroySystem::_sounds);
    }

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a castle whose point is gone.
    void Tick(engine::ecs::Systems& systems) override;

private:
    SoundService* _sounds = nullptr;
    CastleRules _rules;
    engine::ecs::Filter* _collapsing = nullptr;
    engine::ecs::Pool<DestroyCastle>* _breaking = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<Hold>* _holds = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
};

}  // namespace Client
