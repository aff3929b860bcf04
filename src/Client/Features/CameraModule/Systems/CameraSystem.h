#pragma once
// Reads: each camera rig's CameraSettings and TransformRef, the followed entity's (CameraTarget)
// TransformRef, and the frame time.
// Writes: CameraSettings.target, and the rig's position, moved part of the way toward the
// target's position plus the offset. The rig's rotation stays as authored.
// Runs: every frame, right after the player has turned (LookAtDirectionSystem) and before the
// Init marks are removed, so the camera shows where the player ended the frame.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/CameraModule/Components/CameraTarget.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class CameraSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CameraSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a rig or target without a transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Filter* _targets = nullptr;
    engine::ecs::Pool<CameraSettings>* _settings = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
