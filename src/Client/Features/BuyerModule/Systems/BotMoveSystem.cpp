#include "Client/Features/BuyerModule/Systems/BotMoveSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Utils/Extensions.h"
#include "Engine/Ecs/World.h"

#include <glm/geometric.hpp>

namespace Client {

namespace {

// A path is asked for again only when the target has moved this far from where the walk was
// asked to go: a request every frame would keep the crowd replanning.
constexpr float kRetargetDistance = 0.5f;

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
        MoveTarget& target = _targets->Get(bot);
        engine::NavMeshAgent& agent = *_agents->Get(bot).agent;
        const bool asked =
            target.asked &&
            Extensions::FlatDistance(target.askedFor, target.position) <= kRetargetDistance;
        if (agent.isActiveAndEnabled() && (!asked || !agent.hasPath())) {
            target.asked = agent.SetDestination(target.position);
            target.askedFor = target.position;
        }
        engine::Transform& transform = RequireTransform("BotMoveSystem", *_transforms, bot);
        // Heights never count: targets made at height 0 are reached on any ground. A target off
        // the mesh, or out of reach, is reached where the walk to it ends, as near as it gets.
        const bool there = Extensions::FlatDistance(transform.position(), target.position) <=
                           agent.stoppingDistance;
        if (!there && !(target.asked && agent.arrived())) {
            continue;
        }
        if (AsksForRotation(target.rotation)) {
            transform.SetRotation(target.rotation);
        }
        _targets->Del(bot);
    }
}

}  // namespace Client
