/*
 * Checks that workers recorded as hired in the save appear at their points when the game starts.
 * The fixture supplies the save, each test then places its worker points before running any
 * frames, and the results are read from the scene and the error log.
 */
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

// The bar cashier was hired in an earlier run; the lounger cashier was not.
class InitWorkerSystemTest : public PayZoneTestWorld {
protected:
    // The saved entry goes through the base constructor so that it is in place before a test body
    // places any point.
    InitWorkerSystemTest()
        : PayZoneTestWorld(
              {{"Worker_Workers/Bar Cashier", R"({"isUnlock":true,"paidCount":[150]})"}}) {}

    const Gannet::GNTag& kBarCashier = Gannet::Generated::GNTags::Workers__Bar_Cashier();
    const Gannet::GNTag& kLoungersCashier = Gannet::Generated::GNTags::Workers__Loungers_Cashier();
};

TEST_F(InitWorkerSystemTest, AWorkerHiredInAnEarlierRunIsAtItsPointAtStart) {
    Authored(WorkerPointFor(kBarCashier, Gannet::Generated::GNPrefabs::Workers__Bar_Cashier()));
    Authored(WorkerPointFor(kLoungersCashier,
                            Gannet::Generated::GNPrefabs::Workers__Loungers_Cashier()));
    // Running past the first frame shows that the worker is not spawned again on later ones.
    Frames(3);
    const std::vector<engine::GameObject*> hired = Workers("Bar Cashier");
    ASSERT_EQ(hired.size(), 1u) << "spawned once, on the first frame";
    EXPECT_NEAR(glm::distance(hired[0]->transform().position(), glm::vec3(3.0f, 0.0f, 5.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(hired[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(Workers("Loungers Cashier").empty()) << "not hired";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(InitWorkerSystemTest, AHiredWorkerThePoolsCannotGiveIsOneError) {
    Authored(WorkerPointFor(
        kBarCashier, Gannet::GNPrefab("00000000-0000-4000-8000-000000000000", "Workers/Nobody")));
    Frames(3);
    // Three frames but one error: the failed spawn must not be reported again every frame.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("InitWorkerSystem: 'Worker Point' names a "
                                                  "worker 'Workers/Nobody' the pools cannot give"));
}

}  // namespace
}  // namespace Client
