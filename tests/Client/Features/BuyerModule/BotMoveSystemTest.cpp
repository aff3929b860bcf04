#include "Client/Features/BuyerModule/Systems/BotMoveSystem.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Client {
namespace {

// Bots on a walkable slab of 20 x 20 around the origin with a 2 x 2 block in its middle.
class BotMoveSystemTest : public StackTestWorld {
protected:
    BotMoveSystemTest() {
        engine::GameObject& sand = runtime.graph.CreateObject("Sand");
        sand.transform().SetPosition({0.0f, -0.1f, 0.0f});
        sand.AddComponent<engine::NavMeshSurface>().size = {20.0f, 0.2f, 20.0f};
        engine::GameObject& block = runtime.graph.CreateObject("Block");
        block.transform().SetPosition({0.0f, 1.0f, 0.0f});
        block.AddComponent<engine::NavMeshObstacle>().size = {2.0f, 2.0f, 2.0f};
    }

    /// A live bot standing at `position`, sent to `target`.
    Thing Bot(const glm::vec3& position, const glm::vec3& target) {
        const Thing bot = Object("Bot", position);
        auto& agent = bot.object->AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        world->GetPool<NavMeshAgentRef>().Add(bot.entity).agent = &agent;
        world->GetPool<GraphicTransformRef>().Add(bot.entity).instance = &bot.object->transform();
        world->GetPool<Spawned>().Add(bot.entity);
        world->GetPool<MoveTarget>().Add(bot.entity).position = target;
        return bot;
    }
    glm::vec3 Where(const Thing& bot) const { return bot.object->transform().position(); }
};

TEST_F(BotMoveSystemTest, ABotArrivesWithinItsStoppingDistanceAndTurnsAsAsked) {
    const Thing bot = Bot({-6.0f, 0.0f, -6.0f}, {6.0f, 0.0f, 6.0f});
    Get<MoveTarget>(bot).rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    for (int frame = 0; frame < 10 * 50 && Has<MoveTarget>(bot); ++frame) {
        Frame();
    }
    ASSERT_FALSE(Has<MoveTarget>(bot))
        << "still walking at " << Where(bot).x << ", " << Where(bot).z;
    EXPECT_LE(glm::distance(Where(bot), glm::vec3(6.0f, 0.0f, 6.0f)), 0.31f);
    // The last of its speed may turn it a little after.
    EXPECT_GT(glm::dot(bot.object->transform().forward(), glm::vec3(1, 0, 0)), 0.98f);
}

TEST_F(BotMoveSystemTest, ATargetOffTheMeshIsReachedAtTheNearestReachablePoint) {
    // The block's middle: the walk ends on the mesh's edge round it, its radius off the block.
    const Thing bot = Bot({6.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 10 * 50 && Has<MoveTarget>(bot); ++frame) {
        Frame();
    }
    ASSERT_FALSE(Has<MoveTarget>(bot))
        << "still walking at " << Where(bot).x << ", " << Where(bot).z;
    const engine::NavMeshAgent& agent = *Get<NavMeshAgentRef>(bot).agent;
    EXPECT_NEAR(std::max(std::abs(agent.destination().x), std::abs(agent.destination().z)), 1.4f,
                0.25f);
    EXPECT_LE(glm::distance(Where(bot), agent.destination()), agent.stoppingDistance + 0.01f);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
