/*
 * Checks that a group of systems calls Init, Run and Destroy on its members in the order they were
 * added. The calls follow a fixed cycle: Add before Init, Init before Run, and Destroy before
 * systems may be added again. The systems reach common data through GetShared, which matches by
 * exact type. Each recording system writes its hooks to one shared log, and the tests compare that
 * log.
 */
#include "Engine/Ecs/Systems.h"
#include "Engine/Ecs/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::ecs {
namespace {

using testing::ElementsAre;

struct Shared {
    std::vector<std::string> log;
};

// Writes each hook it receives to the group's shared log; can be told to fail in Run.
class RecordingSystem : public System {
public:
    RecordingSystem(std::string name, bool failsInRun = false)
        : name_(std::move(name)), failsInRun_(failsInRun) {}

    void Init(Systems& systems) override { Record(systems, "init"); }
    void Run(Systems& systems) override {
        // Recorded before the throw, so a failing run still appears in the log.
        Record(systems, "run");
        if (failsInRun_) {
            throw std::runtime_error(name_ + " failed");
        }
    }
    void Destroy(Systems& systems) override { Record(systems, "destroy"); }

private:
    void Record(Systems& systems, const char* hook) const {
        // The result is used without a null check, so this system belongs only in groups that were
        // given a Shared pointer.
        systems.GetShared<Shared>()->log.push_back(name_ + " " + hook);
    }

    std::string name_;
    bool failsInRun_;
};

class EcsSystems : public testing::Test {
protected:
    World world;
    Shared shared;
    // Declared last because it takes the addresses of the two above; it is also destroyed before
    // them.
    Systems systems{&world, &shared};
};

TEST_F(EcsSystems, HooksRunInTheOrderOfAdding) {
    systems.Add(std::make_unique<RecordingSystem>("a"))
        .Add(std::make_unique<RecordingSystem>("b"))
        .Add(std::make_unique<System>());
    systems.Init();
    systems.Run();
    systems.Run();
    systems.Destroy();

    EXPECT_THAT(shared.log, ElementsAre("a init", "b init", "a run", "b run", "a run", "b run",
                                        "a destroy", "b destroy"));
}

TEST_F(EcsSystems, ExceptionInRunEndsThePassAndReachesTheCaller) {
    systems.Add(std::make_unique<RecordingSystem>("a"))
        .Add(std::make_unique<RecordingSystem>("b", true))
        .Add(std::make_unique<RecordingSystem>("c"));
    systems.Init();
    shared.log.clear();

    EXPECT_THROW(systems.Run(), std::runtime_error);
    // The second pass starts again from the first system and stops at the same one, so "c" is not
    // run in either.
    EXPECT_THROW(systems.Run(), std::runtime_error);
    EXPECT_THAT(shared.log, ElementsAre("a run", "b run", "a run", "b run"));
}

TEST_F(EcsSystems, DestroyForgetsTheSystems) {
    systems.Add(std::make_unique<RecordingSystem>("a"));
    systems.Init();
    systems.Destroy();
    // A second Destroy does nothing: the log below holds "a destroy" once.
    systems.Destroy();
    EXPECT_THROW(systems.Run(), std::logic_error);

    systems.Add(std::make_unique<RecordingSystem>("b"));
    systems.Init();
    systems.Run();
    EXPECT_THAT(shared.log, ElementsAre("a init", "a destroy", "b init", "b run"));
}

TEST_F(EcsSystems, GivesItsWorldAndSharedObject) {
    EXPECT_EQ(systems.GetWorld(), &world);
    EXPECT_EQ(systems.GetShared<Shared>(), &shared);
    // A request for another type gives null instead of a wrongly typed pointer.
    EXPECT_EQ(systems.GetShared<World>(), nullptr);

    Systems byValue(&world, 42);
    ASSERT_NE(byValue.GetShared<int>(), nullptr);
    *byValue.GetShared<int>() = 7;
    EXPECT_EQ(*byValue.GetShared<int>(), 7);
    // No conversion takes place: the group holds an int, so asking for a long finds nothing.
    EXPECT_EQ(byValue.GetShared<long>(), nullptr);
    EXPECT_EQ(Systems(&world, {}).GetShared<Shared>(), nullptr);
}

TEST_F(EcsSystems, MisuseIsRejected) {
    EXPECT_THROW(Systems(nullptr, &shared), std::invalid_argument);
    EXPECT_THROW(systems.Add(nullptr), std::invalid_argument);
    // The group has not been initialized yet. After Init() below, a second Init and a late Add are
    // refused in turn.
    EXPECT_THROW(systems.Run(), std::logic_error);
    systems.Init();
    EXPECT_THROW(systems.Init(), std::logic_error);
    EXPECT_THROW(systems.Add(std::make_unique<System>()), std::logic_error);
}

}  // namespace
}  // namespace engine::ecs
