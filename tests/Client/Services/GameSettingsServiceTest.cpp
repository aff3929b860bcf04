/*
 * Checks a service that draws random times between authored bounds, hands out the settings records
 * and keeps one holder object in the scene. Start feeds JSON to the fixture's database, binds that
 * to a container and injects the service, so the fixture's tests call it before they touch the
 * service. The last test builds a service without injection and expects its lookups to throw.
 */
#include "Client/Services/GameSettingsService.h"
#include "Engine/App/Runtime.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Client {
namespace {

// A runtime over the game's assets (the holder is made in its graph), and a settings database
// read from the given visitor and castle timings.
class GameSettingsServiceTest : public ::testing::Test {
protected:
    GameSettingsServiceTest() : runtime(engine::RuntimeSettings{BEACH_ASSETS_DIR, 7}) {}

    // The database is filled before the injection, so the service is not handed an empty one. The
    // fixture owns the returned service.
    GameSettingsService& Start(float minSpawn, float maxSpawn, float minBuild, float maxBuild) {
        database.ReadJson(
            {{"buyerSettings", {{"minSpawnTime", minSpawn}, {"maxSpawnTime", maxSpawn}}},
             {"castleSettings",
              {{"minBuildTime", minBuild},
               {"maxBuildTime", maxBuild},
               {"castlePrefab",
                {{"id", Gannet::Generated::GNPrefabs::Items__Castle().Id()},
                 {"name", "Castle"}}}}}},
            "test settings");
        container.Bind(&database);
        service = std::make_unique<GameSettingsService>(runtime.graph, runtime.random);
        container.Inject(service.get());
        return *service;
    }
    int HoldersInTheScene() const {
        int count = 0;
        for (const engine::GameObject* root : runtime.graph.activeScene().rootObjects()) {
            count += root->name() == "~OBJECTS-CONTAINER~" ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the service goes before the container, the
    // database and the runtime whose graph and random source it was given.
    engine::Runtime runtime;
    GameSettingsDatabase database;
    Gannet::GNContainer container;
    std::unique_ptr<GameSettingsService> service;
};

TEST_F(GameSettingsServiceTest, RandomTimesStayWithinTheirBoundsAndEqualBoundsGiveThatValue) {
    GameSettingsService& settings = Start(3.0f, 3.0f, 2.0f, 6.0f);
    for (int draw = 0; draw < 200; ++draw) {
        // Bounds of 3 and 3 leave one possible draw, so exact equality holds; bounds of 2 and 6
        // can only be checked as a range.
        EXPECT_EQ(settings.GetRandomSpawnTime(), 3.0f);
        const float build = settings.GetRandomBuildTime();
        EXPECT_GE(build, 2.0f);
        EXPECT_LE(build, 6.0f);
    }
    EXPECT_EQ(settings.CastleSettings().CastlePrefab(),
              Gannet::Generated::GNPrefabs::Items__Castle());
    // Equal addresses show that the record is the database's own and not a copy.
    EXPECT_EQ(&settings.BuyerSettings(), &database.BuyerSettings());
}

TEST_F(GameSettingsServiceTest, MakesOneHolderAtTheSceneRootNamedForIt) {
    GameSettingsService& settings = Start(1.0f, 2.0f, 1.0f, 2.0f);
    ASSERT_NE(settings.ObjectsContainer(), nullptr);
    EXPECT_EQ(settings.ObjectsContainer()->gameObject().name(), "~OBJECTS-CONTAINER~");
    EXPECT_EQ(settings.ObjectsContainer()->parent(), nullptr);
    // Start has already produced the holder, so this further Init must reuse it; another one would
    // make the count 2.
    settings.Init();
    EXPECT_EQ(HoldersInTheScene(), 1);
}

TEST_F(GameSettingsServiceTest, TheHolderIsForgottenOnceItsSceneDestroysIt) {
    GameSettingsService& settings = Start(1.0f, 2.0f, 1.0f, 2.0f);
    runtime.graph.Destroy(settings.ObjectsContainer()->gameObject());
    runtime.graph.RemoveDestroyed();
    EXPECT_EQ(settings.ObjectsContainer(), nullptr);
}

TEST(GameSettingsService, WithoutADatabaseTheSettingsAreAClearError) {
    engine::Runtime runtime(engine::RuntimeSettings{BEACH_ASSETS_DIR, 1});
    GameSettingsService settings(runtime.graph, runtime.random);
    EXPECT_THROW(settings.BeachSettings(), std::logic_error);
    EXPECT_THROW(settings.GetRandomSpawnTime(), std::logic_error);
}

}  // namespace
}  // namespace Client
