/*
 * Checks that DelaySystem takes the frame's time off each Delay and removes the component once
 * nothing is left, while the entity lives on. The fixture starts a single frame of 0.25 seconds,
 * and each Run of the systems counts that same frame time again.
 */
#include "Client/ECS/Systems/DelaySystem.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

namespace Client {
namespace {

class DelaySystemTest : public ::testing::Test {
protected:
    DelaySystemTest() {
        // The root makes the run's clock the systems' clock.
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        systems.Add(std::make_unique<DelaySystem>());
        systems.Init();
        runtime.time.BeginFrame(0.25);
    }

    // An entity of a scene object waiting `seconds`.
    int Delayed(float seconds) {
        const int entity = world.NewEntity();
        world.GetPool<Gannet::GameObjectRef>().Add(entity);
        world.GetPool<Delay>().Add(entity).time = seconds;
        return entity;
    }
    bool Waiting(int entity) { return world.GetPool<Delay>().Has(entity); }

    // Declared ahead of the systems, which keep the addresses of the world and the container, so
    // those two are built first and destroyed last.
    engine::Runtime runtime{{BEACH_TEST_DATA_DIR, 1}};
    engine::ecs::World world;
    Gannet::GNContainer container;
    engine::ecs::Systems systems{&world, std::any(static_cast<Gannet::IGNContainer*>(&container))};
};

TEST_F(DelaySystemTest, CountsDownByTheFrameAndRemovesAtOrBelowZero) {
    // The counts go 0.6, 0.35, 0.1, -0.15 and 0.5, 0.25, 0. Both 0.5 and 0.25 are exact in binary,
    // so the second count really hits zero instead of passing it.
    const int longWait = Delayed(0.6f);
    const int exact = Delayed(0.5f);

    systems.Run();
    EXPECT_FLOAT_EQ(world.GetPool<Delay>().Get(longWait).time, 0.35f);
    EXPECT_FLOAT_EQ(world.GetPool<Delay>().Get(exact).time, 0.25f);

    systems.Run();
    EXPECT_TRUE(Waiting(longWait));
    EXPECT_FALSE(Waiting(exact)) << "a count that reaches zero is done";

    systems.Run();
    EXPECT_FALSE(Waiting(longWait));
    EXPECT_TRUE(world.IsEntityAlive(longWait)) << "only the delay goes";
}

TEST_F(DelaySystemTest, ADelayOfZeroOrLessGoesAtTheNextPass) {
    for (const float seconds : {0.0f, -1.0f}) {
        const int entity = Delayed(seconds);
        systems.Run();
        EXPECT_FALSE(Waiting(entity)) << seconds;
    }
}

}  // namespace
}  // namespace Client
