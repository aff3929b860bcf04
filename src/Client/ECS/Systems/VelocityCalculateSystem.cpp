#include "Client/ECS/Systems/VelocityCalculateSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

namespace Client {

void VelocityCalculateSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Velocity>().Inc<Gannet::TransformRef>().End();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void VelocityCalculateSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    _filter->Each<Velocity>([&](int entity, Velocity& velocity) {
        const engine::Transform& transform =
            RequireTransform("VelocityCalculateSystem", *_transforms, entity);
        const glm::vec3 position = transform.position();
        // A frame in which no time passed (a paused game) measures nothing: the last measure
        // stands rather than a division by zero.
        if (frameTime > 0.0f) {
            velocity.value = (position - velocity.previousPosition) / frameTime;
        }
        velocity.previousPosition = position;
    });
}

}  // namespace Client
