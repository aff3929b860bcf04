/*
 * Gives carried stacks a sway by easing items sideways in proportion to the carrier's velocity and
 * their index in the column. Nothing is remembered between ticks except the items' own local
 * positions, which serve as the starting point of the next easing step.
 */
#include "Client/Features/StackModule/Systems/StackAnimationSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Client {

void StackAnimationSystem::Setup(engine::ecs::Systems& systems,
                                 Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _stacks = &_world->Filter<Stack>()
                   .Inc<StackAnimation>()
                   .Inc<Velocity>()
                   .Inc<Gannet::TransformRef>()
                   .End();
    _stackPool = &_world->GetPool<Stack>();
    _animations = &_world->GetPool<StackAnimation>();
    _velocities = &_world->GetPool<Velocity>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _inStacks = &_world->GetPool<InStack>();
}

void StackAnimationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int owner : *_stacks) {
        const StackAnimation& sway = _animations->Get(owner);
        const glm::vec3 velocity = RequireTransform("StackAnimationSystem", *_transforms, owner)
                                       .InverseTransformDirection(_velocities->Get(owner).value);
        // The share of the remaining gap closed this frame: followSpeed 10 at 0.02 s gives 0.2.
        // The upper clamp keeps a long frame from overshooting the lean.
        const float follow = std::clamp(sway.followSpeed * frameTime, 0.0f, 1.0f);
        for (const std::vector<StackContent>& column : _stackPool->Get(owner).StacksContent) {
            for (std::size_t i = 0; i < column.size(); ++i) {
                int item = 0;
                // Flying items belong to StackMoveSystem until they land. Skipped entries still
                // count in i, so the items above keep the lean of their own slot.
                if (!column[i].StackObject.Unpack(_world, item) || !_inStacks->Has(item)) {
                    continue;
                }
                engine::Transform& transform =
                    RequireTransform("StackAnimationSystem", *_transforms, item);
                const glm::vec3 current = transform.localPosition();
                // The bottom item, index 0, never leans. With amplitude 0.02, index 3 gets 0.06,
                // which at a speed of 5 is an offset of 0.3.
                const float lean = static_cast<float>(i) * sway.amplitude;
                const glm::vec3 leaning{velocity.x * lean, current.y, velocity.z * lean};
                transform.SetLocalPosition(current + (leaning - current) * follow);
            }
        }
    }
}

}  // namespace Client
