#include "BeachTestWorld.h"
#include "Client/Features/CastleFeature/Components/Castle.h"

namespace Client {
namespace {

class CleaningToolActivationSystemTest : public BeachTestWorld {
protected:
    CleaningToolActivationSystemTest() {
        Tune(1);
        made = MakeBeach(2);
        owner = Player();
    }
    bool On() {
        const bool active = Has<IsActive>(owner.tool);
        EXPECT_EQ(Has<Work>(owner.player), active);
        EXPECT_EQ(owner.graphic->activeSelf(), active);
        return active;
    }
    /// `thing` is in the tool's zone.
    void Near(const Thing& thing) { Admit(owner.tool, thing); }

    TestBeach made;
    ToolOwner owner;
};

// The tool comes on in the first step in which a dirty beach has an uncleaned hill near it.
TEST_F(CleaningToolActivationSystemTest, OnNearAnUncleanedHillOfADirtyBeach) {
    Near(made.hills[0]);
    Frame();
    EXPECT_FALSE(On()) << "the beach is clean";
    Pollute(made, 1);
    EXPECT_TRUE(On());
    world->GetPool<HasBeenCleaned>().Add(made.hills[0].entity);
    Frame();
    EXPECT_TRUE(On()) << "waits before switching off";
    Wait(0.1f);
    EXPECT_FALSE(On());
}

// Each case: what is near the tool, and whether the tool comes on.
TEST_F(CleaningToolActivationSystemTest, WhatKeepsTheToolOn) {
    Pollute(made, 1);
    const Thing castle = Object("Castle");
    world->GetPool<Castle>().Add(castle.entity);
    const Thing other = Object("Palm");
    struct Case {
        const char* name;
        const Thing* near;
        bool breaking;
        bool on;
    };
    for (const Case& test : {Case{"intact castle", &castle, false, true},
                             Case{"castle already breaking", &castle, true, false},
                             Case{"anything else", &other, false, false}}) {
        world->GetPool<CanInteract>().Del(owner.tool.entity);
        world->GetPool<DestroyCastle>().Del(castle.entity);
        if (test.breaking) {
            world->GetPool<DestroyCastle>().Add(castle.entity).destroyDelay = 10.0f;
        }
        Near(*test.near);
        Wait(0.2f);
        EXPECT_EQ(On(), test.on) << test.name;
    }
}

// Carrying a lounger switches the tool off, after its delay as any other reason does.
TEST_F(CleaningToolActivationSystemTest, ALoungerInHandSwitchesTheToolOff) {
    Get<SandCleaningTool>(owner.tool).delayBetweenDisable = 1.0f;
    Pollute(made, 1);
    Near(made.hills[0]);
    Frame();
    ASSERT_TRUE(On());
    Rest(Item(kLounger), owner.loungers);
    EXPECT_TRUE(On()) << "not at once";
    Wait(1.0f);
    EXPECT_FALSE(On());
}

}  // namespace
}  // namespace Client
