#pragma once
// Reads: flying trash (Trash, TrashMove), GameSettingsService.ObjectsContainer, the frame
// clock.
// Writes: keeps each item under the objects' holder, moves it each frame the share t of the way
// left to its target raised by the curve, turns it toward its target rotation, and removes
// TrashMove once the flight time is over; the item then lies where it is.
// Runs: in the per-frame group, after the workers' animators and before the castle selection.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class TrashMovementSystem final : public Gannet::GNECSSystem {
    GN_TYPE(TrashMovementSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<TrashMovementSystem>& injection) {
        injection.Field(&TrashMovementSystem::_settings);
    }

protected:
    /// Throws std::logic_error when no GameSettingsService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for trash without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    GameSettingsService* _settings = nullptr;
    engine::ecs::Filter* _flying = nullptr;
    engine::ecs::Pool<TrashMove>* _moves = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
