// The list of enabled components of a type: enabling order kept through gaps, copies listed on
// their own.

#include "Engine/Render/EnabledComponents.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Listed : EnabledSlot {
    int id = 0;
};
using Enabled = EnabledComponents<Listed>;

std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const Listed* listed : Enabled::all()) {
        ids.push_back(listed->id);
    }
    return ids;
}

TEST(EnabledComponents, KeepsTheEnablingOrderThroughRemovalsAndCopies) {
    std::vector<Listed> items(8);
    for (int i = 0; i < 8; ++i) {
        items[static_cast<std::size_t>(i)].id = i;
        Enabled::Add(items[static_cast<std::size_t>(i)]);
    }
    Enabled::Remove(items[1]);
    Enabled::Remove(items[1]);  // twice is harmless
    Enabled::Add(items[2]);     // already listed
    EXPECT_EQ(ListedIds(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));

    // Most of them go, which closes the gaps without a read in between.
    for (const int i : {0, 3, 4, 6, 7}) {
        Enabled::Remove(items[static_cast<std::size_t>(i)]);
    }
    Enabled::Add(items[1]);
    Listed copy = items[5];
    copy.id = 50;
    Enabled::Add(copy);
    Enabled::Remove(items[2]);
    EXPECT_EQ(ListedIds(), (std::vector<int>{5, 1, 50}));

    for (Listed* listed : {&items[5], &items[1], &copy}) {
        Enabled::Remove(*listed);
    }
    EXPECT_TRUE(Enabled::all().empty());
}

}  // namespace
}  // namespace engine
