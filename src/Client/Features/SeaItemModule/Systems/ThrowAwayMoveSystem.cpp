/*
 * Carries thrown items through the air and ends each flight. Setup caches the filter and pools,
 * and Tick then works out every item's pose from its ThrowAwayMove, whose Timer this system itself
 * advances. The tick that finds the time used up attaches the item to its target, adds Destroy and
 * removes ThrowAwayMove, which takes the item out of the filter.
 */
#include "Client/Features/SeaItemModule/Systems/ThrowAwayMoveSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>

namespace Client {

void ThrowAwayMoveSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _flying = &world.Filter<ThrowAway>()
                   .Inc<ThrowAwayAction>()
                   .Inc<ThrowAwayMove>()
                   .Inc<WasThrown>()
                   .End();
    _moves = &world.GetPool<ThrowAwayMove>();
    _destroys = &world.GetPool<Client::Destroy>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void ThrowAwayMoveSystem::Tick(engine::ecs::Systems& /*systems*/) {
    constexpr std::string_view kThrowAwayMove = "ThrowAwayMoveSystem";
    for (const int item : *_flying) {
        engine::Transform& transform = RequireTransform(kThrowAwayMove, *_transforms, item);
        ThrowAwayMove& move = _moves->Get(item);
        if (!move.TargetTransform) {
            ThrowBrokenLink(kThrowAwayMove, EntityLabel(_transforms->GetWorld(), item),
                            "has no throw-back point");
        }
        if (transform.parent()) {
            transform.SetParent(nullptr);
        }
        // A MaxTimer of 0 or less counts as finished, which avoids dividing by zero and lands the
        // item at once.
        const float t = move.MaxTimer > 0.0f ? move.Timer / move.MaxTimer : 1.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // The curve gives the flight's height itself, not a rise over the straight line.
        const glm::vec3 to = move.TargetTransform->position();
        // The height is still blended by k: from a start at 2 with the curve giving 4 halfway, the
        // item is at 3.
        const glm::vec3 target{to.x, move.MoveCurve.Evaluate(t), to.z};
        transform.SetPositionAndRotation(
            move.StartPosition + (target - move.StartPosition) * k,
            engine::Nlerp(transform.rotation(), move.TargetTransform->rotation(), k));
        // The timer moves on only after this test, so a last step from 0.95 to 1.05 of 1 second
        // lands on the next tick, with k held at 1.
        if (t >= 1.0f) {
            transform.SetParent(move.TargetTransform, false);
            // Zeroing the local pose puts the item exactly on its target, whatever height the
            // curve ended at.
            transform.SetLocalPosition(glm::vec3(0.0f));
            transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (!_destroys->Has(item)) {
                _destroys->Add(item);
            }
            _moves->Del(item);
        } else {
            move.Timer += time().deltaTime();
        }
    }
}

}  // namespace Client
