#pragma once
// What the castle systems share: the pools they read and write, the castle container of a
// beach, and a castle animator stretched to a duration.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"

#include <string_view>

namespace Client {

class CastleRules {
public:
    CastleRules() = default;
    /// Rules over `world` for `system`, whose name their errors give.
    CastleRules(engine::ecs::World& world, std::string_view system);

    /// The castle container the beach names; throws std::logic_error (a broken scene link)
    /// when it has no entity with a CastleContainer.
    CastleContainer& ContainerOf(int beach, const Beach& settings) const;
    /// The entity of `handle`, listed by `owner`; throws for a dead one.
    int Alive(int owner, engine::ecs::PackedEntity handle, std::string_view role) const;
    /// Plays the castle's current animation over `seconds` (Multiplier = its length / seconds).
    void Stretch(int castle, float seconds) const;
    /// Sets the castle's animation back to its own speed.
    void Unstretch(int castle) const;

private:
    engine::ecs::World* world_ = nullptr;
    std::string_view system_;
    engine::ecs::Pool<CastleContainer>* containers_ = nullptr;
    engine::ecs::Pool<AnimatorRef>* animators_ = nullptr;
};

}  // namespace Client
