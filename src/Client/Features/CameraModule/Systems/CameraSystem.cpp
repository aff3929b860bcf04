#include "Client/Features/CameraModule/Systems/CameraSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <stdexcept>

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
        engine::Transform& rig = TransformOf(camera);
        for (const int target : *_targets) {
            engine::Transform& followed = TransformOf(target);
            settings.target = &followed;
            // Closing a share of the gap each frame trails the target smoothly; a share of one
            // or more snaps onto it instead of overshooting.
            const float t = std::clamp(settings.acceleration * frameTime, 0.0f, 1.0f);
            const glm::vec3 current = rig.position();
            rig.SetPosition(current + (followed.position() + settings.offset - current) * t);
        }
    }
}

engine::Transform& CameraSystem::TransformOf(int entity) const {
    engine::Transform* transform = _transforms->Get(entity).instance;
    if (!transform) {
        throw std::logic_error("");
    }
    return *transform;
}

}  // namespace Client
