/*
 * Flies thrown trash to its landing spot. Each frame Tick blends from where the item is now, not
 * from where it started, so no start position is stored and TrashMove holds all the state of the
 * flight.
 */
#include "Client/Features/TrashModule/Systems/TrashMovementSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>
#include <stdexcept>

namespace Client {

void TrashMovementSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("TrashMovementSystem: no GameSettingsService is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _flying = &world.Filter<Trash>().Inc<TrashMove>().End();
    _moves = &world.GetPool<TrashMove>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void TrashMovementSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    engine::Transform* holder = _settings->ObjectsContainer();
    _flying->Each<TrashMove>([&](int item, TrashMove& move) {
        engine::Transform& transform = RequireTransform("TrashMovementSystem", *_transforms, item);
        if (holder && transform.parent() != holder) {
            transform.SetParent(holder);
        }
        // Measured before this frame's time is added: each frame covers the share t of the way
        // left, so the item eases in and ends just short of its target.
        const float t = move.animationTime > 0.0f ? move.timeHasPassed / move.animationTime : 1.0f;
        // With animationTime 1, frames of 0.25 and a flat curve, k is 0, 0.25, 0.5 and 0.75, and
        // the way left shrinks to 1, 0.75, 0.375 and about 0.09 of the whole. A zero animationTime
        // gives k = 1: the item jumps to its target in one frame.
        const float k = std::clamp(t, 0.0f, 1.0f);
        const glm::vec3 target =
            move.targetPosition + glm::vec3(0.0f, move.moveCurve.Evaluate(t), 0.0f);
        const glm::vec3 position = transform.position();
        transform.SetPositionAndRotation(
            position + (target - position) * k,
            engine::Nlerp(transform.rotation(), move.targetRotation, k));
        move.timeHasPassed += frameTime;
        if (move.timeHasPassed >= move.animationTime) {
            // This ends the life of the component that move refers to, so move must not be used
            // after it.
            _moves->Del(item);
        }
    });
}

}  // namespace Client
