/*
 * Walks agents over a flat navigation mesh and checks where they end up, how fast they go and what
 * they report on the way. A test places its agents, steps one frame, gives a destination and then
 * steps frames until the agent has arrived or a limit runs out. Time is counted in frames at 60 a
 * second, so limits are written as seconds times 60. The agents share one mesh and its crowd,
 * which is why joining, leaving and outgrowing that crowd are tested along with single walks.
 */
#include "Engine/Math/Rotation.h"
#include "NavigationFixture.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::navigation_test {
namespace {

class NavMeshAgentWalks : public NavigationFixture {
protected:
    // The slab reaches from -10 to 10 on x and z. The walkable part is smaller and ends near 9.4,
    // the number the edge tests expect.
    NavMeshAgentWalks() { Ground({0, 0, 0}, {20, 20}); }
};

TEST_F(NavMeshAgentWalks, ReachesItsDestinationAndStops) {
    NavMeshAgent& agent = Agent({-6, 0, -6});
    Frames(1);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({6, 0, 6}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.arrived());
    Frames(40);
    EXPECT_FALSE(agent.pathPending());
    // Nothing stands in the way, so the path is a straight line and its remaining length has to
    // match the plain distance to the destination.
    EXPECT_NEAR(agent.remainingDistance(), glm::distance(Where(agent), glm::vec3(6, 0, 6)), 0.05f);
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed, 0.5f);
    // It faces the way it walks, along +x +z.
    EXPECT_NEAR(EulerDegreesFromQuat(agent.transform().rotation()).y, 45.0f, 5.0f);

    // 17 m at 3.5 m/s: about five seconds.
    ASSERT_GT(FramesUntil([&] { return agent.arrived(); }, 8 * 60), 0);
    // Arriving means being within stoppingDistance, not standing on the exact point; the second
    // that follows checks that the agent then stays put.
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
    EXPECT_LT(glm::distance(Where(agent), glm::vec3(6, 0, 6)), agent.stoppingDistance + 0.01f);
    Frames(60);
    EXPECT_TRUE(agent.arrived());
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
}

TEST_F(NavMeshAgentWalks, SpeedAndAccelerationShapeTheWalk) {
    NavMeshAgent& agent = Agent({-8, 0, 0});
    agent.speed = 1.0f;
    agent.acceleration = 2.0f;
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    Frames(15);  // a quarter of a second: still speeding up
    // 2 m/s² for 0.25 s gives about 0.5 m/s, well below the full speed of 1 m/s.
    EXPECT_LT(glm::length(agent.velocity()), 0.75f);
    Frames(60);
    // Full speed takes half a second to reach, and 75 frames are 1.25 s, so the speed has levelled
    // off by now.
    EXPECT_NEAR(glm::length(agent.velocity()), 1.0f, 0.05f);
}

TEST_F(NavMeshAgentWalks, ADestinationOffTheMeshEndsAtItsNearestPoint) {
    NavMeshAgent& agent = Agent({0, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    // The mesh ends an agent's radius inside the slab's edge.
    EXPECT_NEAR(agent.destination().x, 9.4f, 0.25f);
    // Arrival is judged against the moved destination near x 9.4; the requested x of 15 could not
    // be reached.
    ASSERT_GT(FramesUntil([&] { return agent.arrived(); }, 5 * 60), 0);
    EXPECT_NEAR(Where(agent).x, agent.destination().x, 0.15f);
    // With no mesh anywhere near the point the call returns false, unlike the point at 15, which
    // is pulled in to the edge.
    EXPECT_FALSE(agent.SetDestination({500, 0, 0}));
}

TEST_F(NavMeshAgentWalks, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    // The second slab covers z from 20 to 40 and the first ends at 10, so the destination lies on
    // the mesh but no path leads to it.
    Ground({0, 0, 30}, {20, 20});  // an island 10 m past the first slab
    NavMeshAgent& agent = Agent({0, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({0, 0, 30}));
    // The search is spread over frames but never leaves the walk waiting for long.
    EXPECT_GT(FramesUntil([&] { return !agent.pathPending(); }, 5), 0);
    ASSERT_GT(FramesUntil([&] { return agent.arrived(); }, 5 * 60), 0);
    EXPECT_NEAR(Where(agent).z, 9.4f, 0.25f);
    EXPECT_NEAR(Where(agent).x, 0.0f, 0.2f);
    EXPECT_TRUE(agent.hasPath());
    // The remaining distance is measured to the end of the partial path; measured to z 30 it would
    // still be about 20 m.
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
}

TEST_F(NavMeshAgentWalks, ResetPathBrakesAndStands) {
    NavMeshAgent& agent = Agent({-8, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    Frames(30);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    // Without a path the remaining distance reads 0, so that value alone does not tell that a
    // destination was reached.
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // The agent brakes instead of stopping dead, so it gets a second to come to rest before its
    // place is noted.
    Frames(60);
    const glm::vec3 stood = Where(agent);
    Frames(30);
    EXPECT_LT(glm::distance(stood, Where(agent)), 1e-3f);
    // It was on its way to x 8; half a second of walking and the braking leave it well short of
    // the middle.
    EXPECT_LT(Where(agent).x, 0.0f);
}

TEST_F(NavMeshAgentWalks, ADisabledAgentKeepsItsPlaceAndLeavesTheCrowd) {
    NavMeshAgent& agent = Agent({-8, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    Frames(60);
    agent.SetEnabled(false);
    const glm::vec3 stood = Where(agent);
    // The agent leaves the crowd inside SetEnabled, with no frame in between.
    EXPECT_EQ(mesh.agentCount(), 0);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.SetDestination({8, 0, 0}));
    Frames(60);
    // Compared exactly: a disabled agent's position must not be written at all, not even by a
    // rounding error.
    EXPECT_EQ(Where(agent), stood);

    // Enabling puts the agent back on the mesh at once where it stands, but the old path is gone,
    // so the destination has to be set again.
    agent.SetEnabled(true);
    EXPECT_EQ(mesh.agentCount(), 1);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(glm::distance(Where(agent), stood), 1e-3f);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_GT(FramesUntil([&] { return agent.arrived(); }, 5 * 60), 0);
}

TEST_F(NavMeshAgentWalks, WarpPutsTheAgentOnTheNearestMeshPoint) {
    NavMeshAgent& agent = Agent({0, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    Frames(10);
    ASSERT_TRUE(agent.Warp({-5, 3, 12}));  // above and past the edge
    // Each axis shows a part of the move to the nearest point: x is kept, y drops from 3 to the
    // ground and z is pulled in from 12 to the edge near 9.4.
    EXPECT_NEAR(Where(agent).x, -5.0f, 1e-3f);
    EXPECT_NEAR(Where(agent).y, 0.0f, 0.1f);
    EXPECT_NEAR(Where(agent).z, 9.4f, 0.25f);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    const glm::vec3 warped = Where(agent);
    // The earlier destination must not draw the agent away from the place it was warped to.
    Frames(30);
    EXPECT_LT(glm::distance(Where(agent), warped), 0.05f);

    EXPECT_FALSE(agent.Warp({300, 0, 0}));
    // A warp that finds no mesh near its target returns false and leaves the agent where it was.
    EXPECT_EQ(Where(agent), warped);
}

TEST_F(NavMeshAgentWalks, AnObjectMovedByOtherCodeWalksOnFromThere) {
    NavMeshAgent& agent = Agent({-8, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    Frames(10);
    // Written straight to the transform, without Warp. The agent has to take over the new place
    // and keep its destination, as no second SetDestination follows.
    agent.transform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_LT(glm::distance(Where(agent), glm::vec3(0, 0, 5)), 0.2f);
    EXPECT_GT(FramesUntil([&] { return agent.arrived(); }, 5 * 60), 0);
    EXPECT_LT(glm::distance(Where(agent), glm::vec3(8, 0, 0)), 0.15f);
}

TEST_F(NavMeshAgentWalks, NoStoppingDistanceStillArrives) {
    NavMeshAgent& agent = Agent({0, 0, 0});
    // A distance of exactly 0 may never be hit by stepping, so arrived() has to come true with a
    // small rest, here under 0.05 m.
    agent.stoppingDistance = 0.0f;
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    EXPECT_GT(FramesUntil([&] { return agent.arrived(); }, 3 * 60), 0);
    EXPECT_LT(agent.remainingDistance(), 0.05f);
}

TEST_F(NavMeshAgentWalks, TwoAgentsStepAsideForEachOther) {
    NavMeshAgent& west = Agent({-6, 0, 0}, "West");
    NavMeshAgent& east = Agent({6, 0, 0}, "East");
    Frames(1);
    ASSERT_TRUE(west.SetDestination({6, 0, 0}));
    ASSERT_TRUE(east.SetDestination({-6, 0, 0}));
    // Starts above the 12 m between the two agents, so the first measurement replaces it.
    float closest = 100.0f;
    float aside = 0.0f;
    const int frames = FramesUntil(
        [&] {
            // The condition doubles as a probe: it records the smallest gap and the widest
            // sidestep while it waits for both to arrive.
            closest = std::min(closest, glm::distance(Where(west), Where(east)));
            aside = std::max(aside, std::abs(Where(west).z));
            return west.arrived() && east.arrived();
        },
        10 * 60);
    EXPECT_GT(frames, 0);
    // Head on, they part sideways rather than walk through each other.
    EXPECT_GT(closest, (west.radius + east.radius) * 0.9f);
    // Both start and end on z 0, so any distance from that line comes from avoiding the other.
    EXPECT_GT(aside, 0.2f);
}

TEST_F(NavMeshAgentWalks, NeighboursDoNotHoldOffTheEndOfAWalk) {
    // A worker walking to an end on the mesh's edge by a counter, past visitors standing in its
    // line: pushed off them, it would be held against the edge just short of the end.
    Obstacle({0, 1, 0}, {3.4f, 2.0f, 1.2f});
    // The counter covers z from -0.6 to 0.6, so the visitors stand in a row in front of it, at x
    // 0.
    for (const float z : {1.6f, 2.6f}) {
        Agent({0, 0, z}, "Visitor").radius = 0.35f;
    }
    NavMeshAgent& worker = Agent({4, 0, 4}, "Worker");
    worker.radius = 0.35f;
    Frames(1);
    ASSERT_TRUE(worker.SetDestination({1.0f, 0, 0.8f}));
    ASSERT_GT(FramesUntil([&] { return worker.arrived(); }, 5 * 60), 0)
        << "stands " << glm::distance(Where(worker), worker.destination()) << " m off";
    // Measured to destination(), not to the requested point: z 0.8 is so close to the counter that
    // the end is moved to the edge of the mesh.
    EXPECT_LT(glm::distance(Where(worker), worker.destination()), worker.stoppingDistance + 0.01f);
}

TEST_F(NavMeshAgentWalks, AnAgentOffTheMeshStaysOffIt) {
    // 30 m past the edge of the slab, too far to be put on the mesh, so the agent never joins the
    // crowd and its position is left untouched.
    NavMeshAgent& agent = Agent({40, 0, 0});
    Frames(1);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(mesh.agentCount(), 0);
    Frames(10);
    EXPECT_EQ(Where(agent), glm::vec3(40, 0, 0));
}

TEST_F(NavMeshAgentWalks, ManyAgentsOutgrowTheFirstCrowd) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // Ten columns 2 m apart on x, from -9 to 9, and ten rows 1 m apart on z, from -9 to 0.
        agents.push_back(&Agent({-9.0f + (i % 10) * 2.0f, 0, -9.0f + (i / 10) * 1.0f}));
    }
    Frames(1);
    // From the front row into the open half of the ground, while the crowd is remade.
    NavMeshAgent& walker = *agents[95];
    // Agent 95 is in column 5 of row 9, at x 1 and z 0, so its way to z 8 leads straight off the
    // grid.
    ASSERT_TRUE(walker.SetDestination({1, 0, 8}));
    Frames(10);
    const glm::vec3 before = Where(walker);
    // Agent 101 joins while the walker is under way. No frame is stepped before the checks, so the
    // walker must keep its place and its path through the change itself.
    agents.push_back(&Agent({-5, 0, 5}));
    EXPECT_EQ(mesh.agentCount(), 101);
    EXPECT_TRUE(agents.back()->isOnNavMesh());
    EXPECT_LT(glm::distance(Where(walker), before), 1e-3f);
    EXPECT_TRUE(walker.hasPath());
    EXPECT_GT(FramesUntil([&] { return walker.arrived(); }, 5 * 60), 0);
}

}  // namespace
}  // namespace engine::navigation_test
