#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

class UnlockWorkersSystemTest : public PayZoneTestWorld {
protected:
    /// A point for `worker` at (3, 0, 5), facing +x, whose template is `prefab`.
    Thing Point(const Gannet::GNTag& worker, const Gannet::GNPrefab& prefab) {
        const Thing point = Object("Worker Point", {3.0f, 0.0f, 5.0f});
        point.object->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        WorkerPoint& settings = world->GetPool<WorkerPoint>().Add(point.entity);
        settings.gnTag = worker;
        settings.gnPrefab = prefab;
        return point;
    }
    /// The live workers of that template (a copy's name begins with the template's).
    std::vector<engine::GameObject*> Workers(const std::string& name) {
        std::vector<engine::GameObject*> found;
        auto& objects = world->GetPool<Gannet::GameObjectRef>();
        for (const int entity : world->Filter<Spawned>().Inc<Gannet::GameObjectRef>().End()) {
            engine::GameObject* object = objects.Get(entity).instance;
            if (object && object->activeInHierarchy() && object->name().starts_with(name)) {
                found.push_back(object);
            }
        }
        return found;
    }
    const Gannet::GNTag& kCashier = Gannet::Generated::GNTags::Workers__Bar_Cashier();
};

TEST_F(UnlockWorkersSystemTest, AHiredWorkerAppearsAtItsPointAndItsZoneHides) {
    Point(kCashier, Gannet::Generated::GNPrefabs::Workers__Bar_Cashier());
    const Thing zone = Zone(kCashier);
    workers->Pay(kCashier, kCash, 100);
    EXPECT_TRUE(Workers("Bar Cashier").empty()) << "100 of 150 paid";
    EXPECT_TRUE(zone.object->activeSelf());

    workers->Pay(kCashier, kCash, 50);
    const std::vector<engine::GameObject*> hired = Workers("Bar Cashier");
    ASSERT_EQ(hired.size(), 1u);
    EXPECT_NEAR(glm::distance(hired[0]->transform().position(), glm::vec3(3.0f, 0.0f, 5.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(hired[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(zone.object->activeSelf());
}

TEST_F(UnlockWorkersSystemTest, ATemplateThePoolsLackIsOneWarningAndTheZoneStillHides) {
    Point(kCashier, Gannet::GNPrefab("00000000-0000-4000-8000-000000000000", "Workers/Nobody"));
    const Thing zone = Zone(kCashier);
    workers->Pay(kCashier, kCash, 150);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_THAT(log.warnings.back(), testing::HasSubstr("no worker 'Workers/Nobody'"));
    EXPECT_FALSE(zone.object->activeSelf());
    Frames(5);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
