#pragma once
// Reads: Footprints, the walker's TransformRef and own collider (ColliderRef), the ground below
// it (a ray cast down) and the pool service.
// Writes: every `distance` walked, spawns the next print (left, then right) at the ground under
// the walker with its rotation, marks it Spawned, and keeps prevStep and prevPosition.
// Runs: in no group: the game lays no footprints. It is kept ready to be listed.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Footprints.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

#include <array>

namespace Client {

class FootprintsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(FootprintsSystem, GNECSSystem)

protected:
    /// Throws std::logic_error when no pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a walker without a transform or whose
    /// scene has no physics world.
    void Tick(engine::ecs::Systems& systems) override;

private:
    // The ground hits of one ray, kept between passes so that casting allocates nothing.
    static constexpr int kMaxHits = 5;

    void Print(Footprints& footprints, const engine::RaycastHit& hit,
               const engine::Transform& walker);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _filter = nullptr;
    engine::ecs::Pool<Footprints>* _footprints = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<ColliderRef>* _colliders = nullptr;
    engine::ecs::Pool<Spawned>* _spawned = nullptr;
    std::array<engine::RaycastHit, kMaxHits> _hits{};
};

}  // namespace Client
