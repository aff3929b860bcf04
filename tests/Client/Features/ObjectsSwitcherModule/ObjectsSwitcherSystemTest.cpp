#include "Client/Features/ObjectsSwitcherModule/Components/ObjectsSwitcher.h"
#include "Client/Features/ObjectsSwitcherModule/Systems/ObjectsSwitcherSystem.h"
#include "Client/Features/StackModule/StackTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class ObjectsSwitcherSystemTest : public StackTestWorld {
protected:
    /// A bin's zone with an open lid shown while someone stands in it and a closed one
    /// otherwise; both active, as authored, until the switcher's first pass.
    struct Bin {
        Thing zone;
        engine::GameObject* open = nullptr;
        engine::GameObject* closed = nullptr;
    };
    Bin MakeBin() {
        Bin bin{Object("Bin"), &runtime.graph.CreateObject("Open Lid"),
                &runtime.graph.CreateObject("Closed Lid")};
        ObjectsSwitcher& switcher = world->GetPool<ObjectsSwitcher>().Add(bin.zone.entity);
        switcher.activeOnInteract = {bin.open, nullptr};
        switcher.inactiveOnInteract = {bin.closed};
        return bin;
    }

    void Enter(const Bin& bin) { Admit(bin.zone, player); }
    void Leave(const Bin& bin) {
        Dismiss(world->GetPool<CanInteract>(), bin.zone.entity, player.handle);
    }
    /// Whether the lids show the zone occupied.
    static void ExpectShown(const Bin& bin, bool occupied) {
        EXPECT_EQ(bin.open->activeSelf(), occupied);
        EXPECT_EQ(bin.closed->activeSelf(), !occupied);
    }

    const Thing player = Object("Player");
};

TEST_F(ObjectsSwitcherSystemTest, TheFirstPassShowsTheZonesStateFromTheFirstFrameOn) {
    const Bin occupied = MakeBin();
    const Bin empty = MakeBin();
    Enter(occupied);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        ExpectShown(occupied, true);
        ExpectShown(empty, false);
    }
}

TEST_F(ObjectsSwitcherSystemTest, SwitchesOnlyWhenTheZoneChanges) {
    const Bin bin = MakeBin();
    Frame();
    ExpectShown(bin, false);
    // Shown by something else meanwhile: left alone while the zone stays empty.
    bin.open->SetActive(true);
    Frames(2);
    EXPECT_TRUE(bin.open->activeSelf());
    EXPECT_TRUE(bin.closed->activeSelf());

    for (const bool occupied : {true, false, true}) {
        if (occupied) {
            Enter(bin);
        } else {
            Leave(bin);
        }
        Frame();
        ExpectShown(bin, occupied);
    }
}

}  // namespace
}  // namespace Client
