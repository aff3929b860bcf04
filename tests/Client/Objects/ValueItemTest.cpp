/*
 * Checks that adding to an item's integer value stops at the limits of int, and that the unlocked
 * state given at Init survives the add.
 */
#include "Client/Objects/ValueItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace Client {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(ValueItem, AddStopsAtTheEndsOfAnIntInsteadOfWrapping) {
    struct Case {
        int start;
        int change;
        int expected;
    };
    // kMax + kMin is exactly -1 and must not be clamped, while kMin + kMin must stay at kMin.
    for (const Case& c :
         {Case{0, 25, 25}, Case{25, -5, 20}, Case{kMax - 1, 1, kMax}, Case{kMax, 1, kMax},
          Case{kMax, kMax, kMax}, Case{kMax, -1, kMax - 1}, Case{5, -5, 0}, Case{5, -6, -1},
          Case{0, kMin, kMin}, Case{kMin, -1, kMin}, Case{kMin, kMin, kMin}, Case{kMax, kMin, -1},
          Case{0, kMax, kMax}}) {
        ValueItem item;
        item.Init(c.start, true);
        item.Add(c.change);
        EXPECT_EQ(item.Get(), c.expected) << c.start << " + " << c.change;
        EXPECT_TRUE(item.IsUnlock());
    }
}

}  // namespace
}  // namespace Client
