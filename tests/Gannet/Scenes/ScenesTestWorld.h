#pragma once
// Shared by the scenes service's tests and its graph tasks' tests: three scene files (two good
// levels and a broken one), a scenes database listing them and a scene with no file, and the
// service bound in the context root's container with the database, as the game binds them.

#include "../Graphs/GNGraphTestWorld.h"
#include "Gannet/Scenes/GNScenesDatabase.h"
#include "Gannet/Scenes/GNScenesService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Gannet::test {

class ScenesTestWorld : public GNGraphTestWorld {
protected:
    ScenesTestWorld()
        : database({GNScenesGroupContainer(
              "Levels", "levels-id",
              {GNSceneContainer("Level 1", "level-1-id", {"Level1", "scenes/Level1"}),
               GNSceneContainer("Level 2", "level-2-id", {"Level2", "scenes/Level2"}),
               GNSceneContainer("Broken", "broken-id", {"Broken", "scenes/Broken"}),
               GNSceneContainer("Missing", "missing-id", {"Missing", "scenes/Nowhere"})})}) {
        Write("scenes/Level1", R"({ "name": "Level1", "objects": [ { "name": "Sand" } ] })");
        Write("scenes/Level2", R"({ "name": "Level2", "objects": [ { "name": "Rocks" } ] })");
        Write("scenes/Broken", R"({ "name": "Broken", "objects": [ { "name": )");
    }

    // The runtime, and the graphs' tasks with it, before the database the container points to.
    ~ScenesTestWorld() override { runtime.reset(); }

    /// The runtime, with the database and the service bound and injected.
    void OpenWithService() {
        Open([this](IGNContainer& c) {
            c.Bind(&database);
            c.Bind<IGNScenesService>(
                std::make_unique<GNScenesService>(runtime->scenes, runtime->graph));
        });
        service = container->Resolve<IGNScenesService>();
        ASSERT_NE(service, nullptr);
    }

    /// Frames until nothing is loading (at most 60); the number of frames it took.
    int RunUntilSettled() {
        int frames = 0;
        while (service->IsLoading() && frames < 60) {
            RunFrame();
            ++frames;
        }
        EXPECT_FALSE(service->IsLoading()) << "still loading after 60 frames";
        return frames;
    }

    /// Loads `scene` through the service and waits for it.
    void Preload(const GNScene& scene, bool setActive) {
        ASSERT_TRUE(service->LoadScene(scene, setActive, {}));
        RunUntilSettled();
        ASSERT_TRUE(service->IsLoaded(scene));
    }

    const GNScene level1{"level-1-id", "Levels/Level 1"};
    const GNScene level2{"level-2-id", "Levels/Level 2"};
    const GNScene broken{"broken-id", "Levels/Broken"};
    const GNScene missing{"missing-id", "Levels/Missing"};
    const GNScene unknown{"unknown-id", "Levels/Unknown"};

    GNScenesDatabase database;
    IGNScenesService* service = nullptr;
};

}  // namespace Gannet::test
