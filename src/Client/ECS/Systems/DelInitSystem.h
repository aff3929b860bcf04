#pragma once
// Reads: Init.
// Writes: removes Init from every entity that has it, whoever added it.
// Runs: last in the per-frame group, so every per-frame system sees a new entity's Init for one
// pass and the late systems never see it.

#include "Client/ECS/Components/Marks.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class DelInitSystem final : public Gannet::GNECSSystem {
    GN_TYPE(DelInitSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    // Qualified: the system base has an Init of its own.
    engine::ecs::Pool<Client::Init>* _inits = nullptr;
};

}  // namespace Client
