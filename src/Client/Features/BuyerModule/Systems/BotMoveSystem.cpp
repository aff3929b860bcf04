#include "Client/Features/BuyerModule/Systems/BotMoveSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Engine/Ecs/World.h"

#include <glm/geometric.hpp>

namespace Client {

namespace {

// A path is asked for again only when the target has moved this far from where the agent walks
// to: a request every frame would keep the crowd replanning.
constexpr float kRetargetDistance = 0.5f;

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool AsksForRotation(const glm::quat& rotation) {
    return rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f || rotation.w != 0.0f;
}

}  // namespace

void BotMoveSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<MoveTarget>()
                   .Inc<NavMeshAgentRef>()
                   .Inc<GraphicTransformRef>()
                   .Inc<Spawned>()
                   .Exc<Client::Destroy>()
                   .End();
    _targets = &world.GetPool<MoveTarget>();
    _agents = &world.GetPool<NavMeshAgentRef>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void BotMoveSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int bot : *_filter) {
        const MoveTarget& target = _targets->Get(bot);
        engine::NavMeshAgent& agent = *_agents->Get(bot).agent;
        if (agent.isActiveAndEnabled() &&
            (!agent.hasPath() ||
             HorizontalDistance(agent.destination(), target.position) > kRetargetDistance)) {
            agent.SetDestination(target.position);
        }
        engine::Transform& transform = RequireTransform("BotMoveSystem", *_transforms, bot);
        // Heights never count: targets made at height 0 are reached on any ground.
        if (HorizontalDistance(transform.position(), target.position) > agent.stoppingDistance) {
            continue;
        }
        if (AsksForRotation(target.rotation)) {
            transform.SetRotation(target.rotation);
        }
        _targets->Del(bot);
    }
}

}  // namespace Client
