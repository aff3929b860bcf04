#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace Gannet {
namespace {

using engine::ecs::PackedEntity;

std::set<std::pair<int, int>> Members(const GNPackedEntitySet& set) {
    std::set<std::pair<int, int>> members;
    for (const PackedEntity handle : set) {
        members.insert({handle.id, handle.gen});
    }
    return members;
}

// Random adds, removals and clears, checked against a plain set: the sets grow well past a scan
// and shrink back, and two generations of an id may be in at once, as a stale zone handle and
// the entity that took its slot are.
TEST(GNPackedEntitySetTest, AgreesWithAPlainSetThroughGrowthRemovalAndStaleGenerations) {
    for (const int ids : {8, 40, 300}) {
        std::mt19937 random(static_cast<unsigned>(ids));
        GNPackedEntitySet set;
        std::set<std::pair<int, int>> model;
        for (int step = 0; step < 20000; ++step) {
            // Mostly one generation, so that long stretches keep the index.
            const PackedEntity handle{static_cast<int>(random() % ids), random() % 50 == 0 ? 2 : 1};
            const auto key = std::make_pair(handle.id, handle.gen);
            const unsigned action = random() % 100;
            if (action == 0) {
                set.Clear();
                model.clear();
            } else if (action < (step % 4000 < 2500 ? 70u : 30u)) {
                ASSERT_EQ(set.Add(handle), model.insert(key).second) << "step " << step;
            } else {
                ASSERT_EQ(set.Remove(handle), model.erase(key) == 1) << "step " << step;
            }
            const PackedEntity probe{static_cast<int>(random() % ids), 1};
            ASSERT_EQ(set.Contains(probe), model.count({probe.id, probe.gen}) == 1)
                << "step " << step;
            ASSERT_EQ(set.Count(), static_cast<int>(model.size())) << "step " << step;
        }
        EXPECT_EQ(Members(set), model);
    }
}

TEST(GNPackedEntitySetTest, ALargeSetKnowsItsMembersAfterRemovalsAndAClear) {
    GNPackedEntitySet set;
    for (int id = 0; id < 200; ++id) {
        set.Add({id, 3});
    }
    for (int id = 0; id < 200; id += 2) {
        EXPECT_TRUE(set.Remove({id, 3}));
    }
    EXPECT_FALSE(set.Contains({4, 3}));
    EXPECT_TRUE(set.Contains({5, 3}));
    EXPECT_FALSE(set.Contains({5, 4})) << "another generation of a member";
    EXPECT_FALSE(set.Contains({-1, 0}));
    EXPECT_FALSE(set.Contains({5000, 3}));
    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_FALSE(set.Contains({5, 3}));
    EXPECT_TRUE(set.Add({5, 3}));
    EXPECT_EQ(Members(set), (std::set<std::pair<int, int>>{{5, 3}}));
}

}  // namespace
}  // namespace Gannet
