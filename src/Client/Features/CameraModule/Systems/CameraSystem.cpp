#include "Client/Features/CameraModule/Systems/CameraSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Client {

void CameraSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _cameras = &world.Filter<CameraRef>().Inc<CameraSettings>().End();
    _targets = &world.Filter<CameraTarget>().End();
    _settings = &world.GetPool<CameraSettings>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void CameraSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int camera : *_cameras) {
        CameraSettings& settings = _settings->Get(camera);
        engine::Transform& rig = RequireTransform("CameraSystem", *_transforms, camera);
        for (const int target : *_targets) {
            engine::Transform& followed = RequireTransform("CameraSystem", *_transforms, target);
            settings.target = &followed;
            // Closing a share of the gap each frame trails the target smoothly; a share of one
            // or more snaps onto it instead of overshooting.
            const float t = std::clamp(settings.acceleration * frameTime, 0.0f, 1.0f);
            const glm::vec3 current = rig.position();
            rig.SetPosition(current + (followed.position() + settings.offset - current) * t);
        }
    }
}

}  // namespace Client
