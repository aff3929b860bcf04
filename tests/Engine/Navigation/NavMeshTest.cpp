/*
 * Exercises the navigation mesh over small scenes built in code: slabs to walk on, boxes to avoid
 * and agents on top. Most tests change the scene, then ask the mesh directly or step whole frames
 * so that agents take up the change. Switching a surface off and on is how these tests get a new
 * build after altering its scale or size. The cache tests give the mesh a folder of its own and
 * watch whether a build came from disk. The last two tests go through a full Runtime, to cover
 * scene loading and the state report.
 */
#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "NavigationFixture.h"
#include "Support/TempSceneFile.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>

namespace engine::navigation_test {
namespace {

using NavMeshBuilds = NavigationFixture;

TEST_F(NavMeshBuilds, FromTheEnabledSurfacesWhenFirstNeeded) {
    EXPECT_FALSE(mesh.built());
    // No frame runs between placing the surface and the next question, so the mesh has to be there
    // as soon as it is asked for.
    NavMeshSurface& ground = Ground({0, 0, 0}, {10, 10});
    EXPECT_TRUE(mesh.built());
    EXPECT_GT(mesh.polygonCount(), 0);
    glm::vec3 point;
    // The third argument is how far the search reaches. From y = 2 the slab's top is 2 m away and
    // is found with a reach of 3; from y = 5 it is 5 m away and is missed.
    ASSERT_TRUE(mesh.SamplePosition({1, 2, 1}, 3.0f, point));
    EXPECT_NEAR(point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(point.y, 0.0f, 0.1f);
    EXPECT_FALSE(mesh.SamplePosition({1, 5, 1}, 3.0f, point));
    ground.SetEnabled(false);
    EXPECT_FALSE(mesh.built());
    EXPECT_EQ(mesh.polygonCount(), 0);
    EXPECT_FALSE(mesh.SamplePosition({1, 0, 1}, 3.0f, point));
}

TEST_F(NavMeshBuilds, ASurfaceTooLargeIsOneErrorAndNoMesh) {
    NavMeshSurface& ground = Ground({0, 0, 0}, {10, 10});
    NavMeshAgent& agent = Agent({0, 0, 0});
    Frames(1);
    ASSERT_TRUE(agent.isOnNavMesh());
    // The slab is 10 m wide before scaling. A scale of 1000 makes it 10000 m, a size that can
    // still be reported against the limit; 1e38 makes it 1e39, past what a float can hold, which
    // takes the other error.
    for (const float wide : {1000.0f, 1e38f}) {
        ground.transform().SetLocalScale({wide, 1, wide});
        // Off and on again makes the mesh build anew with the new scale.
        ground.SetEnabled(false);
        ground.SetEnabled(true);
        Frames(1);
        EXPECT_FALSE(mesh.built());
        EXPECT_FALSE(agent.isOnNavMesh());
        EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    }
    // Each width is asked about several times, by the frame, the agent and the test, yet leaves
    // one error. A failed build must not be repeated and logged again until the surfaces change.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("more than the 307 m a side one mesh covers"), std::string::npos)
        << log.errors[0];
    EXPECT_NE(log.errors[1].find("beyond every bound"), std::string::npos) << log.errors[1];
}

TEST_F(NavMeshBuilds, PathsGoRoundTheObstacles) {
    Ground({0, 0, 0}, {20, 20});
    // A wall across the middle, open at its ends.
    Obstacle({0, 1, 0}, {14, 2, 1});
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {0, 0, 5}, corners));
    // Start, two turns round one end of the wall, and goal. The wall spans x = -7 to 7 on ground
    // that spans -10 to 10, so there is a 3 m gap at each end.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_NEAR(corners.front().z, -5.0f, 1e-3f);
    EXPECT_NEAR(corners.back().z, 5.0f, 1e-3f);
    for (const glm::vec3& corner : corners) {
        // An agent's radius clear of the wall's ends.
        EXPECT_TRUE(std::abs(corner.x) >= 7.0f + 0.3f || std::abs(corner.z) >= 0.5f + 0.3f)
            << corner.x << ", " << corner.z;
    }
    glm::vec3 point;
    // The middle of the wall lies 0.5 m from its faces, and the walkable area starts an agent's
    // radius further out, so a reach of 0.5 finds nothing.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.5f, point));

    // Off the mesh at either end: no path.
    EXPECT_FALSE(mesh.CalculatePath({0, 0, -5}, {0, 0, 60}, corners));
    // The vector still held the corners of the first path before this call; a failed search has to
    // empty it, or a caller would walk an old path.
    EXPECT_TRUE(corners.empty());
}

TEST_F(NavMeshBuilds, AnUnreachableTargetGivesThePathToTheNearestReachablePoint) {
    Ground({0, 0, 0}, {10, 10});
    Ground({0, 0, 20}, {10, 10});
    std::vector<glm::vec3> corners;
    // The slabs end at z = 5 and begin again at z = 15, too far apart to join. The call still
    // succeeds, so its result doesn't tell whether the target was reached: compare the last corner
    // with the target for that. Here it stops near 4.4, short of the edge by about an agent's
    // radius.
    ASSERT_TRUE(mesh.CalculatePath({0, 0, 0}, {0, 0, 20}, corners));
    EXPECT_NEAR(corners.back().z, 4.4f, 0.25f);
}

TEST_F(NavMeshBuilds, DebugDataHoldsTheTrianglesAndTheWalks) {
    Ground({0, 0, 0}, {10, 10});
    NavMeshAgent& agent = Agent({-3, 0, -3});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    Frames(2);
    NavMeshDebugData debug;
    mesh.DebugDraw(debug);
    ASSERT_FALSE(debug.triangles.empty());
    // The triangles are a flat list of corners, three in a row to a triangle, with no index list.
    EXPECT_EQ(debug.triangles.size() % 3, 0u);
    for (const glm::vec3& corner : debug.triangles) {
        EXPECT_LE(std::abs(corner.x), 5.0f);
        EXPECT_NEAR(corner.y, 0.0f, 0.1f);
    }
    ASSERT_EQ(debug.paths.size(), 1u);
    EXPECT_EQ(debug.paths[0].agent, &agent);
    EXPECT_LT(glm::distance(debug.paths[0].corners.back(), glm::vec3(3, 0, 3)), 0.1f);
    agent.ResetPath();
    // The same struct is filled a second time on purpose: DebugDraw must replace what it holds,
    // not add to it, and a path that was reset is gone without another frame.
    mesh.DebugDraw(debug);
    EXPECT_TRUE(debug.paths.empty());
}

// Gives each test a cache folder that no other fixture alive in this process shares, since the
// fixture's address is part of the name. The folder must be set before the first surface is
// placed, because a build may follow at once.
class NavMeshCache : public NavigationFixture {
protected:
    NavMeshCache() {
        folder =
            std::filesystem::temp_directory_path() /
            ("beach-navmesh-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        mesh.SetCacheFolder(folder);
    }
    ~NavMeshCache() override { std::filesystem::remove_all(folder); }

    // Returns whichever entry the directory lists first, or an empty path if there is none. The
    // order of a directory is unspecified, so the answer is definite just while the folder holds a
    // single file.
    std::filesystem::path CachedFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            return entry.path();
        }
        return {};
    }

    std::filesystem::path folder;
};

TEST_F(NavMeshCache, AKnownMeshIsReadBackAndADamagedOneBuiltAgain) {
    NavMeshSurface& ground = Ground({0, 0, 0}, {10, 10});
    ASSERT_TRUE(mesh.built());
    EXPECT_FALSE(mesh.lastBuildFromCache());
    const int polygons = mesh.polygonCount();
    ASSERT_FALSE(CachedFile().empty());

    // Nothing about the surface differs, so the rebuild must find the file that the first build
    // wrote.
    ground.SetEnabled(false);
    ground.SetEnabled(true);
    ASSERT_TRUE(mesh.built());
    EXPECT_TRUE(mesh.lastBuildFromCache());
    EXPECT_EQ(mesh.polygonCount(), polygons);

    // A byte of the mesh changed.
    {
        // Opening for both reading and writing keeps the contents, where writing alone would cut
        // the file to nothing. The enclosing braces close the stream, so the byte is on disk
        // before the mesh reads the file.
        std::fstream file(CachedFile(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(100);
        file.put('\x5a');
    }
    ground.SetEnabled(false);
    ground.SetEnabled(true);
    ASSERT_TRUE(mesh.built());
    EXPECT_FALSE(mesh.lastBuildFromCache());
    // Damage is a warning and not an error, because the mesh can still be built from the surfaces,
    // with the same number of polygons as before.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("is damaged: it is built again"), std::string::npos);
    EXPECT_EQ(mesh.polygonCount(), polygons);

    // Other inputs, another file.
    ground.size.x = 12;
    ground.SetEnabled(false);
    ground.SetEnabled(true);
    ASSERT_TRUE(mesh.built());
    EXPECT_FALSE(mesh.lastBuildFromCache());
}

TEST(NavMeshAuthoring, BrokenNavigationFieldsAreLoadErrors) {
    const struct {
        const char* component;
        const char* error;
    } cases[] = {
        {R"({"type": "NavMeshAgent", "fields": {"speed": -1}})",
         "field \"speed\": must be above 0, got -1"},
        {R"({"type": "NavMeshAgent", "fields": {"stoppingDistance": -0.5}})",
         "field \"stoppingDistance\": must be at least 0, got -0.5"},
        {R"({"type": "NavMeshAgent", "fields": {"radius": "wide"}})", "field \"radius\""},
        {R"({"type": "NavMeshSurface", "fields": {"size": [10, 0, 10]}})",
         "field \"size\": must be above 0"},
        {R"({"type": "NavMeshObstacle", "fields": {"center": [1, 2]}})", "field \"center\""},
    };
    test_support::LogCapture log;
    for (const auto& broken : cases) {
        // A new runtime for each case keeps a failed load from touching the next one.
        Runtime runtime({BEACH_TEST_DATA_DIR, 1});
        RegisterEngineComponents(runtime.registry);
        const test_support::TempSceneFile file(
            std::string(R"({"objects": [{"name": "Hut", "components": [)") + broken.component +
            "]}]}");
        try {
            runtime.scenes.LoadScene(file.path());
            ADD_FAILURE() << broken.component << " loaded";
        } catch (const AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("object \"Hut\""), std::string::npos) << message;
            EXPECT_NE(message.find(broken.error), std::string::npos) << message;
        }
        // The load is all or nothing: the object whose component failed must not stay behind in
        // the graph.
        EXPECT_EQ(runtime.graph.objectCount(), 0);
    }
}

TEST(NavMeshReport, TheStateReportTellsTheMeshAndItsAgents) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    // The section is there with zeros before any surface exists, so a reader of the report needn't
    // test for missing keys.
    EXPECT_EQ(runtime.state.Take()["navigation"],
              (nlohmann::json{{"built", false}, {"polygons", 0}, {"agents", 0}}));
    GameObject& ground = runtime.graph.CreateObject("Ground");
    ground.AddComponent<NavMeshSurface>().size = {10, 0.2f, 10};
    runtime.graph.CreateObject("Walker").AddComponent<NavMeshAgent>();
    runtime.loop.RunFrame(1.0 / 60.0);
    const nlohmann::json report = runtime.state.Take()["navigation"];
    EXPECT_EQ(report["built"], true);
    EXPECT_GT(report["polygons"].get<int>(), 0);
    EXPECT_EQ(report["agents"], 1);
}

}  // namespace
}  // namespace engine::navigation_test
