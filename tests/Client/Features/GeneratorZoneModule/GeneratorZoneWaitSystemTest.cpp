#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "GeneratorTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class GeneratorZoneWaitSystemTest : public GeneratorTestWorld {
protected:
    int IdleCash() {
        auto& pools = dynamic_cast<Gannet::GNSplitPoolService&>(
            *Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>());
        return pools.IdleCount(Gannet::Generated::GNPrefabs::Items__Cash());
    }
};

// With a threshold of three the machine starts only once three ready items lie there, and takes
// one; after its cool-down it starts again as soon as three are ready again.
TEST_F(GeneratorZoneWaitSystemTest, AThresholdOfThreeStartsWithThreeReadyAndTakesOne) {
    std::vector<Thing> trash;
    for (int i = 0; i < 2; ++i) {
        trash.push_back(Trash());
        Rest(trash.back(), input);
    }
    SwitchOn(3);
    Frames(5);
    EXPECT_EQ(Phase(), "waiting");
    EXPECT_EQ(Report()["inputs"][0]["ready"], 2);
    EXPECT_EQ(Report()["inputs"][0]["needed"], 3);

    trash.push_back(Trash());
    Claim(trash.back(), input);
    ASSERT_GT(FramesUntil("calling in"), 0);
    EXPECT_EQ(Columns(input)[0].size(), 2u) << "one of the three is taken";
    EXPECT_EQ(Get<PickupAction>(trash[2]).PickupTargetPackedEntity, machine.handle)
        << "the topmost";

    ASSERT_GT(FramesUntil("cooling down"), 0);
    ASSERT_GT(FramesUntil("waiting"), 0);
    Frames(5);
    EXPECT_EQ(Phase(), "waiting") << "two are not enough";
    trash.push_back(Trash());
    Claim(trash.back(), input);
    EXPECT_GT(FramesUntil("calling in"), 0);
}

// The fullest column may hold only items still held back; the machine takes the ready item of
// another column instead of waiting for one that is not there.
TEST_F(GeneratorZoneWaitSystemTest, AFullerColumnWithoutAReadyItemDoesNotStallTheMachine) {
    input = Carrier(2, -1, false, {8.0f, 0.0f, 0.0f});
    std::vector<Thing> trash;
    for (int i = 0; i < 3; ++i) {
        trash.push_back(Trash());
        Rest(trash.back(), input);
    }
    // The first column holds trash 0 and 2, the second trash 1; only trash 1 is ready.
    for (const int held : {0, 2}) {
        world->GetPool<PickupIgnoreTimer>().Add(trash[held].entity).Timer = 100.0f;
    }
    SwitchOn(1);
    ASSERT_GT(FramesUntil("calling in"), 0);
    EXPECT_EQ(Get<PickupAction>(trash[1]).PickupTargetPackedEntity, machine.handle);
    EXPECT_GT(FramesUntil("crafting"), 0) << "the called-in item arrives";
}

// An input or output stack object that has no entity keeps the machine waiting, and nothing is
// made.
TEST_F(GeneratorZoneWaitSystemTest, AStackObjectWithoutAnEntityKeepsTheMachineWaiting) {
    const Thing trash = Trash();
    Rest(trash, input);
    engine::GameObject& bare = runtime.graph.CreateObject("Bare");
    for (const bool bareInput : {true, false}) {
        SwitchOn(1);
        GeneratorZone& zone = Get<GeneratorZone>(machine);
        if (bareInput) {
            zone.pickupStacks[0] = PickupStackData(1, &bare);
        } else {
            zone.dropZoneObject = &bare;
        }
        const int idle = IdleCash();
        Frames(30);
        EXPECT_EQ(Phase(), "waiting") << (bareInput ? "input" : "output");
        EXPECT_EQ(IdleCash(), idle);
        EXPECT_EQ(Columns(input)[0].size(), 1u);
        world->GetPool<GeneratorZone>().Del(machine.entity);
    }
}

// A full output stops new cycles, but a drop already pending still goes out.
TEST_F(GeneratorZoneWaitSystemTest, AFullOutputStopsNewCyclesButNotAPendingDrop) {
    SwitchOn(-1, 1);
    Frame();
    ASSERT_EQ(Phase(), "crafting") << "no inputs: a cycle starts at once";
    const int idle = IdleCash();
    Claim(Trash(), output);
    Frame();
    ASSERT_EQ(Columns(output)[0].size(), 1u) << "full";
    ASSERT_GT(FramesUntil("cooling down"), 0);
    EXPECT_EQ(IdleCash(), idle - 1) << "made although the output is full";
    ASSERT_GT(FramesUntil("waiting"), 0);
    Frames(30);
    EXPECT_EQ(Phase(), "waiting");
    EXPECT_EQ(IdleCash(), idle - 1);
}

}  // namespace
}  // namespace Client
