/*
 * Plays out a sit in two phases, seated and then standing up, driven by the two timers in Sit.
 * Each frame sets the pose and the agent from the timers first and counts down afterwards.
 */
#include "Client/Features/BuyerModule/Systems/BotSitSystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ecs/World.h"

namespace Client {

void BotSitSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<Sit>()
                   .Inc<AnimatorRef>()
                   .Inc<NavMeshAgentRef>()
                   .Inc<Spawned>()
                   .Exc<Client::Destroy>()
                   .End();
    _sits = &world.GetPool<Sit>();
    _animators = &world.GetPool<AnimatorRef>();
    _agents = &world.GetPool<NavMeshAgentRef>();
}

void BotSitSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int bot : *_filter) {
        Sit& sit = _sits->Get(bot);
        _animators->Get(bot).instance->SetBool(AnimatorHashStrings::Sit_b, sit.timer > 0.0f);
        // Off while sitting and while the stand-up plays, so the agent does not drag the bot
        // out of its pose.
        _agents->Get(bot).agent->SetEnabled(sit.timer <= 0.0f && sit.standUpTimer <= 0.0f);
        if (sit.timer > 0.0f) {
            sit.timer -= frameTime;
        } else if (sit.standUpTimer > 0.0f) {
            sit.standUpTimer -= frameTime;
        } else {
            // Reached only in a frame whose lines above have already cleared the bool and switched
            // the agent back on. Removing Sit as soon as standUpTimer ran out would drop the bot
            // from the filter with its agent still off.
            _sits->Del(bot);
        }
    }
}

}  // namespace Client
