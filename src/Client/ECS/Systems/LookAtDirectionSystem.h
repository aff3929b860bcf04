#pragma once
// Reads: LookAtDirection and the frame time.
// Writes: the entity's rotation (TransformRef), turned part of the way toward looking along
// Direction with the world's up.
// Runs: every frame, near the end, after all movement and before the camera follows.

#include "Client/ECS/Components/Movement.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class LookAtDirectionSystem final : public Gannet::GNECSSystem {
    GN_TYPE(LookAtDirectionSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a TransformRef without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<LookAtDirection>* _lookAtDirections = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
