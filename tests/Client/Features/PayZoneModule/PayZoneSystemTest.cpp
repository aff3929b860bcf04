/*
 * Checks how a pay zone drains the wallet of whoever stands in it: the size and rhythm of the
 * steps, the last partial step, the flying bundle and the lock. A test fills the wallet, admits a
 * payer and runs frames through PaymentsOver, which reports each frame's drop in cash as one
 * payment. What the buildings service recorded is then compared with what left the wallet.
 */
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Client/Features/PayZoneModule/Systems/PayZoneSystem.h"
#include "Client/Objects/ItemCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace Client {
namespace {

class PayZoneSystemTest : public PayZoneTestWorld {
protected:
    using PayZoneTestWorld::PayZoneTestWorld;

    /// The cash bundles out of their pool, flying into a zone.
    std::vector<int> Bundles() {
        std::vector<int> bundles;
        auto& tags = world->GetPool<Gannet::TagRef>();
        // Spawned limits the search to bundles that are out, so one resting in its pool is not
        // counted; the tag then tells cash from other items that cannot be picked up.
        for (const int entity : world->Filter<NotPickable>().Inc<Spawned>().End()) {
            if (tags.Has(entity) && tags.Get(entity).tags.front() == kCash) {
                bundles.push_back(entity);
            }
        }
        return bundles;
    }
    engine::Transform& TransformOf(int entity) {
        return *world->GetPool<Gannet::TransformRef>().Get(entity).instance;
    }
};

// The Bar's price of 30 with 18 paid in an earlier run: 12 still due.
class PayZoneTwelveDueTest : public PayZoneSystemTest {
protected:
    PayZoneTwelveDueTest()
        : PayZoneSystemTest(
              {{"Building_Buildings/Bar", R"({"isUnlock":false,"paidCount":[18]})"}}) {}
};

TEST(PayZoneSystemStepAmount, GrowsFivefoldEveryThirdPayment) {
    // Each entry is 5 * 5^(step / 3) with whole division: step 2 gives 5, step 3 gives 25 and step
    // 9 gives 625.
    const std::vector<int> expected = {5, 5, 5, 25, 25, 25, 125, 125, 125, 625};
    for (int step = 0; step < static_cast<int>(expected.size()); ++step) {
        EXPECT_EQ(PayZoneSystem::StepAmount(step), expected[step]) << "step " << step;
    }
    // Uncapped, step 60 would be 5 * 5^20, far beyond a 32-bit int.
    EXPECT_EQ(PayZoneSystem::StepAmount(60), kMaxItemCount) << "stops at the largest count";
}

TEST_F(PayZoneTwelveDueTest, TheLastStepPaysWhatIsDueCompletesThePurchaseAndHidesTheZone) {
    items->Add(kCash, 100);
    const Thing zone = Zone(kBar);
    Admit(zone, Payer());
    std::vector<int> payments;
    // The frame limit ends the loop even if the third payment never comes.
    for (int frame = 0; frame < 60 && payments.size() < 3; ++frame) {
        for (const int payment : PaymentsOver(1)) {
            payments.push_back(payment);
        }
        ASSERT_TRUE(zone.object->activeSelf() || payments.size() == 3) << "hidden too early";
    }
    // The third step would be 5 again, but 12 - 5 - 5 leaves only 2 due.
    EXPECT_EQ(payments, (std::vector<int>{5, 5, 2}));
    EXPECT_FALSE(zone.object->activeSelf()) << "hidden in the frame of the last payment";
    EXPECT_TRUE(buildings->IsUnlock(kBar));
    EXPECT_EQ(runtime.store().GetString("Building_Buildings/Bar"),
              R"({"isUnlock":true,"paidCount":[30]})");
    EXPECT_EQ(PaymentsOver(30), std::vector<int>{}) << "a complete purchase takes no more";
    EXPECT_EQ(Cash(), 88);
}

TEST_F(PayZoneSystemTest, ThreeCashPayOnceAndTheirBundleFliesIntoTheZoneAndBackToItsPool) {
    items->Add(kCash, 3);
    const Thing zone = Zone(kBar);
    Admit(zone, Payer());
    // The first step asks for 5 and the wallet holds 3, so the step shrinks to what is there.
    EXPECT_EQ(PaymentsOver(1), std::vector<int>{3});
    const std::vector<int> bundles = Bundles();
    ASSERT_EQ(bundles.size(), 1u) << "the bundle flies for the last cash too";
    EXPECT_EQ(TransformOf(bundles[0]).parent(), &zone.object->transform());
    EXPECT_EQ(PaymentsOver(30), std::vector<int>{}) << "nothing more with an empty wallet";
    EXPECT_EQ(buildings->GetPaids(kBar), 3);
    EXPECT_TRUE(Bundles().empty()) << "the bundle has gone back to its pool";
}

TEST_F(PayZoneSystemTest, SteppingOutAndBackInStartsTheAmountsAgainAtFive) {
    items->Add(kCash, 1000);
    const Thing zone = Zone(kBoat);
    const Thing payer = Payer();
    Admit(zone, payer);
    // Payments fall in frames 1, 4, 7 and 10, and the fourth is already the larger step.
    EXPECT_EQ(PaymentsOver(11), (std::vector<int>{5, 5, 5, 25})) << "one every third frame";
    Dismiss(world->GetPool<CanInteract>(), zone.entity, payer.handle);
    Frames(10);
    Admit(zone, payer);
    EXPECT_EQ(PaymentsOver(3), std::vector<int>{5});
    // 5 + 5 + 5 + 25 makes 40 before stepping out, and the fresh 5 makes 45.
    EXPECT_EQ(buildings->GetPaids(kBoat), 45);
}

TEST_F(PayZoneSystemTest, AZoneLockedByAnUnboughtPurchaseHidesItsMarkingAndTakesNothing) {
    items->Add(kCash, 100);
    const Thing zone = Zone(kBarZone, {kBar});
    Admit(zone, Payer());
    EXPECT_EQ(PaymentsOver(20), std::vector<int>{});
    EXPECT_FALSE(Marking(zone).activeSelf());
    EXPECT_EQ(buildings->GetPaids(kBarZone), 0);

    // The payer has stood in the zone since before the lock opened, so payment has to begin
    // without a new entry.
    buildings->Pay(kBar, kCash, 30);
    EXPECT_EQ(PaymentsOver(1), std::vector<int>{5}) << "unlocked, it takes money at once";
    EXPECT_TRUE(Marking(zone).activeSelf());
}

}  // namespace
}  // namespace Client
