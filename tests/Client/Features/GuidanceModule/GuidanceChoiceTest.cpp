/*
 * Feeds hand-built sights to ChooseGuidanceGoal and compares the aim and the place it returns,
 * without a world or a running game. The cases fix the order: the cheapest affordable purchase, a
 * dirty beach, a full cash stack, then the purchase nearest to affordable.
 */
#include "Client/Features/GuidanceModule/GuidanceChoice.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

// The x tells the places of one case apart, so comparing it shows which was chosen. The price
// matters for purchases only.
GuidancePlace PlaceAtX(float x, int due = 0) {
    return {{x, 0.0f, 0.0f}, nullptr, due};
}

TEST(GuidanceChoice, PicksTheGoalInItsOrder) {
    const struct {
        const char* what;
        // Filled in the order cash, purchases, dirty beaches, full cash stacks. With 29 cash a
        // price of 30 is one short, so the beach wins; with 30 it is covered.
        GuidanceSight sight;
        GuidanceAim aim;
        float x;
    } cases[] = {
        {"the cheapest purchase the cash covers, not the first listed",
         {60, {PlaceAtX(1, 50), PlaceAtX(2, 30), PlaceAtX(3, 80)}, {}, {}},
         GuidanceAim::Purchase,
         2},
        {"an affordable purchase before a dirty beach and a full stack",
         {30, {PlaceAtX(1, 30)}, {PlaceAtX(5)}, {PlaceAtX(6)}},
         GuidanceAim::Purchase,
         1},
        {"a dirty beach before a purchase the cash does not cover",
         {29, {PlaceAtX(1, 30)}, {PlaceAtX(5)}, {PlaceAtX(6)}},
         GuidanceAim::Beach,
         5},
        {"a full cash stack before a purchase the cash does not cover",
         {0, {PlaceAtX(1, 30)}, {}, {PlaceAtX(6)}},
         GuidanceAim::Cash,
         6},
        {"the purchase closest to affordable when nothing else is left",
         {10, {PlaceAtX(1, 500), PlaceAtX(2, 120)}, {}, {}},
         GuidanceAim::Purchase,
         2},
        {"the first listed of two equal prices",
         {100, {PlaceAtX(1, 50), PlaceAtX(2, 50)}, {}, {}},
         GuidanceAim::Purchase,
         1},
    };
    for (const auto& test : cases) {
        const GuidanceGoal goal = ChooseGuidanceGoal(test.sight);
        EXPECT_EQ(goal.aim, test.aim) << test.what;
        EXPECT_EQ(goal.place.position.x, test.x) << test.what;
    }
}

TEST(GuidanceChoice, ShowsNothingOnceEverythingIsBoughtAndTheBeachIsClean) {
    // Cash alone gives no goal, however much there is.
    const GuidanceSight sight{2000, {}, {}, {}};
    EXPECT_EQ(ChooseGuidanceGoal(sight).aim, GuidanceAim::None);
    EXPECT_STREQ(GuidanceAimName(GuidanceAim::None), "none");
}

}  // namespace
}  // namespace Client
