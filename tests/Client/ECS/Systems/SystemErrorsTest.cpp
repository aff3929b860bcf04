#include "Client/ECS/Components/Movement.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Client {
namespace {

using ::testing::ElementsAre;

class SystemErrorsTest;

// A broken link one of the game's systems meets while the root runs its groups: `breakLink`
// makes it in a fresh world and returns the message the error should carry; `step` is the
// group's moment of the frame.
struct BrokenLinkCase {
    const char* name;
    const char* step;
    std::string (SystemErrorsTest::*breakLink)();
};

void PrintTo(const BrokenLinkCase& brokenLink, std::ostream* out) {
    *out << brokenLink.name;
}

class SystemErrorsTest : public CounterTestWorld,
                         public ::testing::WithParamInterface<BrokenLinkCase> {
public:
    // The walker's name holds a tab: a name from a scene file is quoted as the log shows it.
    std::string TransformGone() {
        const Thing walker = Object("Walker\tOne");
        world->GetPool<Velocity>().Add(walker.entity);
        Get<Gannet::TransformRef>(walker).instance = nullptr;
        return R"(VelocityCalculateSystem: 'Walker\tOne' has no transform)";
    }
    std::string ServingSpotWithoutEntity() {
        const Counter counter = MakeCounter(kBarFood, false);
        Get<IssueZone>(counter.zone).givingObject = &runtime.graph.CreateObject("Loose Spot");
        return "IssueZoneSystem: 'Counter' names a serving spot with no entity";
    }
    // The first in line is alive, so the counter serves; the queue finds the second gone.
    std::string VisitorGoneFromTheLine() {
        const Counter counter = MakeCounter(kBarFood, false);
        const Thing first = Visitor();
        const Thing second = Visitor();
        Join(counter, first);
        Join(counter, second);
        world->DelEntity(second.entity);
        return "QueueUpdateSystem: 'Queue' holds a visitor that is gone";
    }
    std::string ClaimForAnOwnerWithoutStack() {
        Claim(Trash(), Object("Crate"));
        return "StackPickupSystem: 'Crate' has no Stack";
    }
    // No scene object to name: the entity goes by its number.
    std::string DestroyWithoutObject() {
        const int entity = world->NewEntity();
        world->GetPool<Spawned>().Add(entity);
        world->GetPool<Destroy>().Add(entity);
        return "DestroySystem: entity " + std::to_string(entity) + " has no scene object";
    }
};

TEST_P(SystemErrorsTest, TheErrorNamesTheSystemAndTheObject) {
    const std::string message = (this->*GetParam().breakLink)();
    Frame();
    EXPECT_THAT(log.errors, ElementsAre(std::string(GetParam().step) +
                                        " of ContextRoot on 'Context Root' failed: " + message +
                                        " (logged once while it repeats)"));
}

INSTANTIATE_TEST_SUITE_P(
    BrokenLinks, SystemErrorsTest,
    ::testing::Values(BrokenLinkCase{"TransformGone", "Update", &SystemErrorsTest::TransformGone},
                      BrokenLinkCase{"ServingSpotWithoutEntity", "Update",
                                     &SystemErrorsTest::ServingSpotWithoutEntity},
                      BrokenLinkCase{"VisitorGoneFromTheLine", "Update",
                                     &SystemErrorsTest::VisitorGoneFromTheLine},
                      BrokenLinkCase{"ClaimForAnOwnerWithoutStack", "Update",
                                     &SystemErrorsTest::ClaimForAnOwnerWithoutStack},
                      BrokenLinkCase{"DestroyWithoutObject", "LateUpdate",
                                     &SystemErrorsTest::DestroyWithoutObject}),
    [](const ::testing::TestParamInfo<BrokenLinkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Client
