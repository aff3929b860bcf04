#pragma once
// Reads: live markers (MaxIndicator, TransformRef, Spawned), the top item of their stack's
// fullest column and the cameras (CameraRef, CameraSettings).
// Writes: hides a marker's graphic while that top item still flies; otherwise shows it 2 units
// above the item, under the stack's transform, turned to look along each camera's forward.
// Runs: in the per-frame group, right after SpawnMaxIndicatorSystem.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UpdateMaxIndicatorSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UpdateMaxIndicatorSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a stack or item without a transform.
    /// The marker's graphic was checked once, by its authoring.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _markerFilter = nullptr;
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Pool<MaxIndicator>* _markers = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<StackMove>* _moves = nullptr;
    engine::ecs::Pool<CameraRef>* _cameraRefs = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
