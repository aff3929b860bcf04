#pragma once
// Reads: requesters with a live bubble and their place; the first camera (CameraRef with
// CameraSettings).
// Writes: puts each bubble 3 units above its requester and turns it to look along the camera's
// forward, so every bubble faces the screen squarely; without a camera the rotation stays.
// Runs: in the per-frame group, right after SpawnNotificationSystem.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UpdateNotificationTransformSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UpdateNotificationTransformSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a requester or bubble without a
    /// transform.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The first camera's view, or null.
    const engine::Camera* FirstCamera() const;

    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _requesters = nullptr;
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Pool<RequestedNotification>* _requested = nullptr;
    engine::ecs::Pool<CameraRef>* _cameraRefs = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
