#include "Client/Autopilot/AutopilotChoice.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

AutopilotSight Beach() {
    AutopilotSight sight;
    sight.player = {0, 0, 0};
    sight.capacity = 5;
    sight.payZones = {{{10, 0, 0}, 200}, {{-8, 0, 0}, 40}, {{3, 0, 0}, 900}};
    sight.pickupZones = {{{0, 0, 6}, 3}, {{0, 0, -9}, 12}};
    sight.dropZones = {{{5, 0, 5}, 0, true}, {{2, 0, 2}, 0, false}};
    sight.looseTrash = {{{-1, 0, -1}, 1}, {{7, 0, 7}, 1}};
    return sight;
}

TEST(AutopilotChoice, GoesFirstForTheCheapestOpenZoneItCanAfford) {
    AutopilotSight sight = Beach();
    const struct {
        int cash;
        AutopilotAim aim;
        glm::vec3 at;
    } cases[] = {
        {1000, AutopilotAim::Buy, {-8, 0, 0}},  // all affordable: the cheapest
        {200, AutopilotAim::Buy, {-8, 0, 0}},
        {39, AutopilotAim::Collect, {0, 0, -9}},  // none affordable: the fullest pile
    };
    for (const auto& c : cases) {
        sight.cash = c.cash;
        const AutopilotGoal goal = ChooseGoal(sight, {}, 0.0);
        EXPECT_EQ(goal.aim, c.aim) << c.cash;
        EXPECT_EQ(goal.position, c.at) << c.cash;
    }
}

TEST(AutopilotChoice, FullHandsAreUnloadedWhereTrashIsTakenAndLooseTrashWaitsForRoom) {
    AutopilotSight sight = Beach();
    sight.carried = 5;
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Unload);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(5, 0, 5));  // not the other zone

    sight.carried = 2;
    sight.pickupZones.clear();
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::PickUpTrash);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(-1, 0, -1));  // the nearest

    sight.looseTrash.clear();
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Unload);
    sight.carried = 0;
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::None);
}

TEST(AutopilotChoice, APlaceGivenUpIsLeftOutUntilItsTime) {
    AutopilotSight sight = Beach();
    sight.cash = 1000;
    const std::vector<GivenUp> givenUp = {{{-8.2f, 0, 0.1f}, 30.0}};
    EXPECT_EQ(ChooseGoal(sight, givenUp, 10.0).position, glm::vec3(10, 0, 0));
    EXPECT_EQ(ChooseGoal(sight, givenUp, 30.0).position, glm::vec3(-8, 0, 0));
}

TEST(AutopilotChoice, AWalkThatMakesNoHeadwayPressesAgainOnceThenGivesUp) {
    Headway headway;
    headway.Restart(10.0f, 0.0);
    EXPECT_EQ(headway.Watch(9.5f, 0.5), Headway::Verdict::Going);  // 0.5 m nearer
    EXPECT_EQ(headway.Watch(9.4f, 1.4), Headway::Verdict::Going);
    EXPECT_EQ(headway.Watch(9.4f, 1.6), Headway::Verdict::Repress);
    EXPECT_EQ(headway.Watch(9.4f, 1.7), Headway::Verdict::Going);  // pressed again once only
    EXPECT_EQ(headway.Watch(9.3f, 4.6), Headway::Verdict::GiveUp);
    EXPECT_EQ(headway.Watch(9.3f, 4.7), Headway::Verdict::Going);  // starts over
}

}  // namespace
}  // namespace Client
