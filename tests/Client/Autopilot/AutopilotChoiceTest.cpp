/*
 * Checks which aim and place ChooseGoal picks from a hand-built sight, and how Headway judges a
 * walk that stalls. Most tests start from SightOfTheBeach and then edit cash, cargo or zones
 * between calls, so a later expectation rests on every edit above it. Each call also takes the
 * places given up and the current time, which matter only in the test that fills that list.
 */
#include "Client/Autopilot/AutopilotChoice.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

// The player stands at the origin, so distances can be read straight off the coordinates. Cash and
// cargo keep their defaults for the tests to set.
AutopilotSight SightOfTheBeach() {
    AutopilotSight sight;
    sight.player = {0, 0, 0};
    sight.capacity = 5;
    // Price and distance disagree on purpose: the nearest zone, 3 m away, costs 900, while the
    // cheapest at 40 is 8 m away. The piles do the same, with 3 items at 6 m and 12 at 9 m.
    sight.payZones = {{{10, 0, 0}, 200}, {{-8, 0, 0}, 40}, {{3, 0, 0}, 900}};
    sight.pickupZones = {{{0, 0, 6}, 3}, {{0, 0, -9}, 12}};
    sight.dropZones = {{{5, 0, 5}, 0, CarriedItem::Trash}, {{2, 0, 2}, 0, CarriedItem::Lounger}};
    sight.looseItems = {{{-1, 0, -1}, 1, CarriedItem::Trash}, {{7, 0, 7}, 1, CarriedItem::Trash}};
    return sight;
}

// The cheapest zone costs 40, so 39 is the most cash that still buys nothing. With 200 two zones
// can be paid for, and the cheaper one wins.
TEST(AutopilotChoice, GoesFirstForTheCheapestOpenZoneItCanAfford) {
    AutopilotSight sight = SightOfTheBeach();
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
    AutopilotSight sight = SightOfTheBeach();
    sight.holding = HeldFlag(CarriedItem::Trash);
    sight.carried = 5;
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Unload);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(5, 0, 5));  // not the other zone

    // Two of five carried leaves room. The piles are removed because collecting from them would
    // come before picking up loose items.
    sight.carried = 2;
    sight.pickupZones.clear();
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::PickUp);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(-1, 0, -1));  // the nearest

    sight.holding |= HeldFlag(CarriedItem::Lounger);  // mixed hands unload where either goes
    sight.carried = 5;
    // Moves the trash zone from about 7 m to about 28 m away, well past the lounger zone at about
    // 2.8 m. A choice that still looked only at trash would go to the wrong place.
    sight.dropZones[0].position = {20, 0, 20};
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(2, 0, 2));
    sight.carried = 2;

    // With nothing left to fetch, even hands that are not full go to unload.
    sight.looseItems.clear();
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Unload);
    // The holding flags stay set, so it is the count of 0 that leaves nothing to do.
    sight.carried = 0;
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::None);
}

TEST(AutopilotChoice, APopUpOfferCheaperThanEveryOpenZoneIsBoughtThere) {
    AutopilotSight sight = SightOfTheBeach();
    // Cash of 100 covers both the zone at 40 and the offer at 30, so the price decides. The offer
    // of 0 must not pass for the cheapest.
    sight.cash = 100;
    sight.popUpZones = {{{-7, 0, -2}, 30}, {{10, 0, -1}, 0}};  // the second offers nothing
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::OpenPopUp);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(-7, 0, -2));
    sight.popUpZones[0].count = 50;  // dearer than the zone's 40
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Buy);
}

TEST(AutopilotChoice, ADirtyBeachIsCleanedBeforeAnyChoreButBuying) {
    AutopilotSight sight = SightOfTheBeach();
    sight.holding = HeldFlag(CarriedItem::Trash);
    sight.carried = 5;  // full hands, the piles and a queue all wait
    sight.servingSpots = {{{-13, 0, -10}, 4}};
    sight.dirtyHills = {{{6, 0, 8}}, {{-3, 0, 5}}};
    sight.castles = {{{1, 0, 1}}};
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Clean);
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(-3, 0, 5));  // the nearest hill
    // Cash equal to the price is enough to buy, and buying outranks even the cleaning.
    sight.cash = 40;
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, AutopilotAim::Buy);
}

TEST(AutopilotChoice, ChoresComeInTheirOrder) {
    // Each row adds what outranks the row below it.
    AutopilotSight sight;
    sight.capacity = 5;
    const struct {
        void (*add)(AutopilotSight&);
        AutopilotAim aim;
    } rows[] = {
        {[](AutopilotSight& s) {
             s.looseItems = {{{4, 0, 4}, 1, CarriedItem::Lounger}};
         },
         AutopilotAim::PickUp},
        {[](AutopilotSight& s) {
             s.seaItems = {{{0, 0, 9}}};
         },
         AutopilotAim::ThrowBack},
        {[](AutopilotSight& s) {
             s.castles = {{{2, 0, 7}}};
         },
         AutopilotAim::BreakCastle},
        {[](AutopilotSight& s) {
             // The spot with a queue of 0 must be passed over; the check after the loop expects
             // the other one.
             s.servingSpots = {{{-13, 0, -10}, 0}, {{0, 0, -11}, 2}};
         },
         AutopilotAim::Serve},
        {[](AutopilotSight& s) {
             s.pickupZones = {{{-4, 0, -2}, 0}, {{-6, 0, -2}, 3}};
         },
         AutopilotAim::Collect},
    };
    // The sight is shared by the rows and only grows, so each new aim has to win against
    // everything added before it. In the last row Collect beats the loose item, the sea item, the
    // castle and the queue together.
    for (const auto& row : rows) {
        row.add(sight);
        EXPECT_EQ(ChooseGoal(sight, {}, 0.0).aim, row.aim) << AutopilotAimName(row.aim);
    }
    sight.pickupZones.clear();
    EXPECT_EQ(ChooseGoal(sight, {}, 0.0).position, glm::vec3(0, 0, -11));  // the one with a queue
}

TEST(AutopilotChoice, APlaceGivenUpIsLeftOutUntilItsTime) {
    AutopilotSight sight = SightOfTheBeach();
    sight.cash = 1000;
    // The place given up lies about 0.2 m from the zone at -8, so it is matched by nearness, not
    // by equal coordinates. At 10 s the next cheapest zone is chosen; at exactly 30 s the place
    // counts again.
    const std::vector<GivenUp> givenUp = {{{-8.2f, 0, 0.1f}, 30.0}};
    EXPECT_EQ(ChooseGoal(sight, givenUp, 10.0).position, glm::vec3(10, 0, 0));
    EXPECT_EQ(ChooseGoal(sight, givenUp, 30.0).position, glm::vec3(-8, 0, 0));
}

// The distance is 9.4 both at 1.4 s and at 1.6 s, yet the verdict changes from Going to Repress:
// time without enough headway tips it.
TEST(AutopilotChoice, AWalkThatMakesNoHeadwayPressesAgainOnceThenGivesUp) {
    Headway headway;
    headway.Restart(10.0f, 0.0);
    EXPECT_EQ(headway.Watch(9.5f, 0.5), Headway::Verdict::Going);  // 0.5 m nearer
    EXPECT_EQ(headway.Watch(9.4f, 1.4), Headway::Verdict::Going);
    EXPECT_EQ(headway.Watch(9.4f, 1.6), Headway::Verdict::Repress);
    EXPECT_EQ(headway.Watch(9.4f, 1.7), Headway::Verdict::Going);  // pressed again once only
    // Creeping 0.1 m nearer is too little headway to prevent giving up.
    EXPECT_EQ(headway.Watch(9.3f, 4.6), Headway::Verdict::GiveUp);
    EXPECT_EQ(headway.Watch(9.3f, 4.7), Headway::Verdict::Going);  // starts over
}

}  // namespace
}  // namespace Client
