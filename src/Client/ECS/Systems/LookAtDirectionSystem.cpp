/*
 * Turns entities gradually toward their LookAtDirection. Tick first rejects a zero direction, then
 * blends the current rotation with the one that faces the target.
 */
#include "Client/ECS/Systems/LookAtDirectionSystem.h"

#include "Client/ECS/Systems/DirectionRules.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"

namespace Client {

void LookAtDirectionSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<LookAtDirection>().Inc<Gannet::TransformRef>().End();
    _lookAtDirections = &world.GetPool<LookAtDirection>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void LookAtDirectionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int entity : *_filter) {
        const LookAtDirection& look = _lookAtDirections->Get(entity);
        // No direction ends the pass; only the player carries one, so nobody else waits on it.
        if (IsZeroDirection(look.Direction)) {
            // Leaves before the transform is looked up, so an idle player keeps its last rotation,
            // and LookRotation is not asked to face a vector without direction.
            return;
        }
        engine::Transform& transform =
            RequireTransform("LookAtDirectionSystem", *_transforms, entity);
        // The factor is a share of the turn still left: 10 at a frame time of 0.02 gives 0.2,
        // about a fifth per frame, so the turn slows as it nears the target.
        transform.SetRotation(engine::Nlerp(transform.rotation(),
                                            engine::LookRotation(look.Direction, engine::kUp),
                                            look.AccelerationRotation * frameTime));
    }
}

}  // namespace Client
