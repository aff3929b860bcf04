/*
 * Checks the filling of a counter's stock when its zone entity carries the Init mark. A stocked
 * and a bare counter start together in one world, then frames run until the stock should hold the
 * number given by the game settings. The items are traced back through the pool service to the
 * prefab they came from.
 */
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Client/Services/GameSettingsService.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Pools/GNSplitPoolService.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class InitIssueZoneSystemTest : public CounterTestWorld {};

// At the level's start a stocked counter gets its stock, once; one without stock gets none.
TEST_F(InitIssueZoneSystemTest, AStockedCounterIsFilledOnceAtTheStart) {
    Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
    const int filled =
        container.Resolve<GameSettingsService>()->ZoneSettings().MaxCountInLoungersZone();
    // A setting of 0 would let the count check below pass without a single item being made.
    ASSERT_GT(filled, 0);
    const Counter stocked = MakeCounter(kLounger, true);
    const Counter bare = MakeCounter(kLounger, false);
    world->GetPool<Init>().Add(stocked.zone.entity);
    world->GetPool<Init>().Add(bare.zone.entity);
    Frames(30);
    EXPECT_EQ(Held(stocked.stock), filled);
    EXPECT_EQ(Held(bare.stock), 0);
    auto* pools =
        dynamic_cast<Gannet::GNSplitPoolService*>(container.Resolve<Gannet::IGNPoolsService>());
    ASSERT_NE(pools, nullptr);
    for (const StackContent& entry : Columns(stocked.stock)[0]) {
        int item = 0;
        ASSERT_TRUE(entry.StackObject.Unpack(world, item));
        const Gannet::GNPrefab* from =
            pools->PrefabOf(*world->GetPool<Gannet::GameObjectRef>().Get(item).instance);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(*from, Gannet::Generated::GNPrefabs::Items__Lounger());
        EXPECT_TRUE(world->GetPool<Spawned>().Has(item));
    }
    // A second run as long as the first gives a repeated filling time to show.
    Frames(30);
    EXPECT_EQ(Held(stocked.stock), filled) << "once per start";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
