/*
 * Keeps every live bubble above its requester and turned with the camera, going from requester to
 * bubble through the packed entity in RequestedNotification. Tick looks the camera up once and
 * uses it for all bubbles of the frame. Each position is computed afresh from the requester, so
 * the lift never adds up over frames.
 */
#include "Client/Features/NotificationModule/Systems/UpdateNotificationTransformSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/GameObject.h"

namespace Client {

namespace {

constexpr const char* kTransformSystem = "UpdateNotificationTransformSystem";
// How high above its requester's feet a bubble floats.
constexpr glm::vec3 kBubbleLift{0.0f, 3.0f, 0.0f};

}  // namespace

void UpdateNotificationTransformSystem::Setup(engine::ecs::Systems& systems,
                                              Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _requesters = &_world->Filter<RequestedNotification>().End();
    _cameras = &_world->Filter<CameraRef>().Inc<CameraSettings>().End();
    _requested = &_world->GetPool<RequestedNotification>();
    _cameraRefs = &_world->GetPool<CameraRef>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

const engine::Camera* UpdateNotificationTransformSystem::FirstCamera() const {
    // The loop returns on its first pass, so with several matching cameras the filter's order
    // decides which one counts.
    for (const int camera : *_cameras) {
        return _cameraRefs->Get(camera).instance;
    }
    return nullptr;
}

void UpdateNotificationTransformSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const engine::Camera* camera = FirstCamera();
    for (const int requester : *_requesters) {
        int bubble = 0;
        // A bubble that has died is skipped, and the stale link is left on the requester.
        if (!_requested->Get(requester).spawnedNotificationPackedEntity.Unpack(_world, bubble)) {
            continue;
        }
        engine::Transform& transform = RequireTransform(kTransformSystem, *_transforms, bubble);
        // A requester at (2, 0, 5) puts its bubble at (2, 3, 5).
        transform.SetPosition(
            RequireTransform(kTransformSystem, *_transforms, requester).position() + kBubbleLift);
        if (camera) {
            transform.SetRotation(engine::LookRotation(camera->gameObject().transform().forward()));
        }
    }
}

}  // namespace Client
