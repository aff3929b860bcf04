/*
 * Checks which place ChoosePlace picks for a visitor from the lines in a test world. Each test
 * builds counters or a beach in the inherited world, fills their lines or binds visitors to them,
 * and asks through Choose. Choose gathers the places from the world afresh on each call, so a
 * change to the world counts from the next choice.
 */
#include "Client/Features/BuyerModule/VisitorTestWorld.h"
#include "Client/Graphs/Buyer/PathChoice.h"

#include <gtest/gtest.h>

namespace Client {

namespace {

class PathChoiceTest : public VisitorTestWorld {
protected:
    Location Choose(bool withBar) {
        return ChoosePlace(BuyerPlaces(*world, "PathChoiceTest"), withBar);
    }
};

// Queue lengths of the bar, the lounger counter and the beach (4: full) and the choice.
struct Lengths {
    int bar, loungers, beach;
    bool withBar;
    Location chosen;
};

TEST_F(PathChoiceTest, TheShortestQueueWithRoomWinsTiesGoingToTheEarlierPlace) {
    // With 2, 1 and 3 waiting, the lounger counter's 1 is the least. With 0, 3 and 1 but no bar
    // allowed, the bar's empty line is passed over and the beach's 1 wins.
    for (const Lengths& lengths : {
             Lengths{2, 1, 3, true, Location::Lounger},
             Lengths{1, 1, 1, true, Location::Bar},
             Lengths{0, 3, 3, true, Location::Bar},
             Lengths{4, 2, 3, true, Location::Lounger},
             Lengths{4, 4, 0, true, Location::Beach},
             Lengths{2, 2, 1, true, Location::Beach},
             Lengths{0, 3, 1, false, Location::Beach},
             Lengths{4, 4, 4, true, Location::None},
         }) {
        VisitorTestWorld::Queue(Line(BarCounter()), lengths.bar);
        VisitorTestWorld::Queue(Line(LoungerCounter()), lengths.loungers);
        VisitorTestWorld::Queue(Line(MakeBeach()), lengths.beach);
        EXPECT_EQ(Choose(lengths.withBar), lengths.chosen)
            << lengths.bar << " " << lengths.loungers << " " << lengths.beach;
        // Each case on places of its own.
        for (const int entity : world->Filter<IssueZone>().End()) {
            // An empty bar left from the third case would otherwise compete with the full one of
            // the fourth.
            world->GetPool<IssueZone>().Del(entity);
        }
        for (const int entity : world->Filter<Beach>().End()) {
            world->GetPool<Beach>().Del(entity);
        }
    }
}

TEST_F(PathChoiceTest, ALockedCounterIsNeverChosen) {
    Counter bar = BarCounter();
    // By length alone the bar's empty line would beat the 3 at the lounger counter.
    bar.zone.object->SetActive(false);
    VisitorTestWorld::Queue(Line(LoungerCounter()), 3);
    EXPECT_EQ(Choose(true), Location::Lounger);
}

TEST_F(PathChoiceTest, VisitorsBoundForAKindCountAgainstItsRoom) {
    LoungerCounter();
    // Four bound visitors use up the counter's room although nobody stands in its line yet.
    Bound<LoungerTarget>(4);
    EXPECT_EQ(Choose(false), Location::None);
    const BeachPlace beach = MakeBeach();
    VisitorTestWorld::Queue(Line(beach), 3);
    EXPECT_EQ(Choose(false), Location::Beach) << "the beach still has room";
}

}  // namespace

}  // namespace Client
