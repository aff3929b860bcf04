#pragma once
// Reads: strolling visitors (Buyer, Walk), whether each still walks (MoveTarget) or sits (Sit),
// the first beach's transform and box, and the frame clock.
// Writes: counts walkTime down; once it is over removes MoveTarget, Walk and Wait (the visitor's
// walking task moves on). Otherwise a visitor that stands still walks to a random point of the
// beach or, after a walk and with a chance of 0.3, sits down where it stands facing the world's
// right (MoveTarget, Sit of 5 s and 2 s to stand up): never twice in a row.
// Runs: in the per-frame group, after the queues are laid out again.

#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Sit.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class BuyerWalkOnBeachSystem final : public Gannet::GNECSSystem {
    GN_TYPE(BuyerWalkOnBeachSystem, GNECSSystem)
public:
    static constexpr float kSitChance = 0.3f;
    static constexpr float kSitTime = 5.0f;
    static constexpr float kStandUpTime = 2.0f;

    /// A uniform point of the box moved by the transform's position, at height 0 (the agent
    /// brings it onto the walkable ground).
    glm::vec3 GetRandomPointOnBeach(const engine::Transform& transform,
                                    const engine::Bounds& bounds) const;

protected:
    /// Throws std::logic_error when the settings service is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a visitor or beach without transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Sends the visitor to a random point of the first beach; nowhere without a beach.
    void SendAlong(int visitor);

    GameSettingsService* _settings = nullptr;
    engine::ecs::Filter* _walkers = nullptr;
    engine::ecs::Filter* _beaches = nullptr;
    engine::ecs::Pool<Walk>* _walks = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
    engine::ecs::Pool<Sit>* _sits = nullptr;
    engine::ecs::Pool<BoundsRef>* _bounds = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
