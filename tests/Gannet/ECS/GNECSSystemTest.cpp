/*
 * Tests the life of a system inside a group: Init injects it and calls Setup with the container,
 * and each Run calls Tick. ProbeSystem writes what it sees to a journal owned by the fixture, and
 * the tests compare that journal with the expected order. FailingSystem throws from Tick to show
 * how an error leaves the group.
 */
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/GNWorldsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;

// Points at the running fixture's entries and is null between tests, so a ProbeSystem may only run
// while a fixture exists.
std::vector<std::string>* systemJournal = nullptr;

class ProbeSystem : public GNECSSystem {
    GN_TYPE(ProbeSystem, GNECSSystem)
public:
    static void DescribeInjection(GNInjection<ProbeSystem>& injection) {
        injection.Field(&ProbeSystem::_worldsService);
    }

protected:
    void Setup(engine::ecs::Systems& systems, IGNContainer& container) override {
        // Records whether the field was already filled when Setup ran, which proves that injection
        // comes first.
        systemJournal->push_back(std::string("setup, injected: ") + (_worldsService ? "yes" : "no") +
                           ", group's container: " +
                           (systems.GetShared<IGNContainer>() == &container ? "yes" : "no"));
    }
    void Tick(engine::ecs::Systems&) override { systemJournal->push_back("tick"); }

private:
    IGNWorldsService* _worldsService = nullptr;
};

class FailingSystem : public GNECSSystem {
    GN_TYPE(FailingSystem, GNECSSystem)
protected:
    void Tick(engine::ecs::Systems&) override { throw std::runtime_error("broken link"); }
};

class GNECSSystemTest : public ::testing::Test {
protected:
    GNECSSystemTest() {
        systemJournal = &entries;
        container.Bind<IGNWorldsService>(std::make_unique<GNWorldsService>());
    }
    ~GNECSSystemTest() override { systemJournal = nullptr; }

    engine::ecs::Systems Group() {
        // std::any matches on the exact type, so the cast is needed to store an IGNContainer
        // pointer instead of a GNContainer one.
        return engine::ecs::Systems(&world, std::any(static_cast<IGNContainer*>(&container)));
    }

    std::vector<std::string> entries;
    GNContainer container;
    engine::ecs::World world;
};

TEST_F(GNECSSystemTest, SetsUpOnceInjectedAndTicksOnEachRun) {
    engine::ecs::Systems group = Group();
    group.Add(std::make_unique<ProbeSystem>());
    group.Init();
    group.Run();
    group.Run();
    EXPECT_THAT(entries,
                ElementsAre("setup, injected: yes, group's container: yes", "tick", "tick"));
}

TEST_F(GNECSSystemTest, AnErrorInTickEndsTheGroupsPass) {
    engine::ecs::Systems group = Group();
    group.Add(std::make_unique<FailingSystem>()).Add(std::make_unique<ProbeSystem>());
    group.Init();
    // Drops the setup line that ProbeSystem wrote during Init, so an empty journal afterwards
    // means its tick was never reached.
    entries.clear();
    EXPECT_THROW(group.Run(), std::runtime_error);
    EXPECT_THAT(entries, ElementsAre());
}

TEST_F(GNECSSystemTest, RefusesAGroupWhoseSharedObjectIsNotTheContainer) {
    // The shared object is an int, so Init must throw before Setup can write to the journal.
    engine::ecs::Systems group(&world, std::any(42));
    group.Add(std::make_unique<ProbeSystem>());
    EXPECT_THROW(group.Init(), std::logic_error);
    EXPECT_THAT(entries, ElementsAre());
}

}  // namespace
}  // namespace Gannet
