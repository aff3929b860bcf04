/*
 * Checks that completing a worker's price of 400 puts the worker at its point and hides the zone
 * that sold it. Both tests pay through the workers service and look at the scene straight away,
 * without running a frame. The second gives the point a template that has no pool, and the
 * purchase must still go through on the zone's side.
 */
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

class UnlockWorkersSystemTest : public PayZoneTestWorld {
protected:
    const Gannet::GNTag& kCashier = Gannet::Generated::GNTags::Workers__Bar_Cashier();
};

TEST_F(UnlockWorkersSystemTest, AHiredWorkerAppearsAtItsPointAndItsZoneHides) {
    WorkerPointFor(kCashier, Gannet::Generated::GNPrefabs::Workers__Bar_Cashier());
    const Thing zone = Zone(kCashier);
    workers->Pay(kCashier, kCash, 350);
    EXPECT_TRUE(Workers("Bar Cashier").empty()) << "350 of 400 paid";
    EXPECT_TRUE(zone.object->activeSelf());

    workers->Pay(kCashier, kCash, 50);
    // The 50 completes the price: 350 + 50 = 400.
    const std::vector<engine::GameObject*> hired = Workers("Bar Cashier");
    ASSERT_EQ(hired.size(), 1u);
    EXPECT_NEAR(glm::distance(hired[0]->transform().position(), glm::vec3(3.0f, 0.0f, 5.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(hired[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(zone.object->activeSelf());
}

TEST_F(UnlockWorkersSystemTest, ATemplateThePoolsLackIsOneWarningAndTheZoneStillHides) {
    WorkerPointFor(kCashier,
                   Gannet::GNPrefab("00000000-0000-4000-8000-000000000000", "Workers/Nobody"));
    const Thing zone = Zone(kCashier);
    workers->Pay(kCashier, kCash, 400);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_THAT(log.warnings.back(), testing::HasSubstr("no worker 'Workers/Nobody'"));
    EXPECT_FALSE(zone.object->activeSelf());
    // The missing worker must not lead to errors in later frames either.
    Frames(5);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
