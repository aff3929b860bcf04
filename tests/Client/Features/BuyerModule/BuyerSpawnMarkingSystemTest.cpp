/*
 * Checks when a ready spawn point is marked, which shows as a Delay on the point. Each
 * parameterised case builds one set of places and visitors, adds a point, runs a single frame and
 * compares the mark with the expected one. The last test follows one point from a full queue to
 * the first step with room, and checks the length of the cool-down it gets.
 */
#include "Client/Features/BuyerModule/VisitorTestWorld.h"
#include "Client/Services/GameSettingsService.h"

#include <gtest/gtest.h>

#include <string>

namespace Client {

namespace {

class BuyerSpawnMarkingSystemTest : public VisitorTestWorld {
protected:
    const GameSettingsService& Settings() {
        return *Gannet::GNContextRoot::Container()->Resolve<GameSettingsService>();
    }
};

// What is in play when a spawn point is ready: a visitor is asked for, and the point starts its
// cool-down, only while some place has room and fewer than maxBuyerCount visitors live.
enum class Places {
    LoungerCounterWithRoom,
    FullLoungerQueue,
    AsManyBoundForLoungersAsTheQueueTakes,
    LockedCounter,
    EveryCounterFullButTheBeach,
    EveryPlaceFull,
    AsManyVisitorsAsMaxBuyerCount,
};

struct PlaceCase {
    const char* name;
    Places places;
    bool marked;
};

// Joins the plain fixture with a parameter, so the table cases and the TEST_F below share the same
// world and settings.
class BuyerSpawnMarking : public BuyerSpawnMarkingSystemTest,
                          public ::testing::WithParamInterface<PlaceCase> {
protected:
    void Build(Places places) {
        switch (places) {
            case Places::LoungerCounterWithRoom:
                LoungerCounter();
                return;
            case Places::FullLoungerQueue:
                Queue(Line(LoungerCounter()), 4);
                return;
            case Places::AsManyBoundForLoungersAsTheQueueTakes:
                LoungerCounter();
                // Nobody stands in line here: the four are still on their way, yet they take up
                // the queue's places as if they had arrived.
                Bound<LoungerTarget>(4);
                return;
            case Places::LockedCounter:
                // The bar's queue is empty, so only the inactive zone object can rule the counter
                // out.
                BarCounter().zone.object->SetActive(false);
                return;
            // One counter is full of standing visitors, the other of visitors on their way, and
            // the beach's empty queue is the only room left. The case creates eight live visitors,
            // so it expects a mark only while maxBuyerCount is above eight.
            case Places::EveryCounterFullButTheBeach:
                Queue(Line(BarCounter()), 4);
                LoungerCounter();
                Bound<LoungerTarget>(4);
                MakeBeach();
                return;
            case Places::EveryPlaceFull:
                Queue(Line(BarCounter()), 4);
                Queue(Line(LoungerCounter()), 4);
                // Four matches the maxQueueCount that MakeBeach gives the beach's queue.
                Bound<BeachTarget>(4);
                MakeBeach();
                return;
            case Places::AsManyVisitorsAsMaxBuyerCount:
                LoungerCounter();
                // The lounger counter has room, so the number of live visitors alone must hold the
                // point back. The count is read from the settings, and the case follows a changed
                // limit.
                for (int i = 0; i < Settings().BuyerSettings().MaxBuyerCount(); ++i) {
                    LiveVisitor();
                }
                return;
        }
    }
};

TEST_P(BuyerSpawnMarking, MarksAReadyPointOnlyWhileAPlaceHasRoom) {
    Build(GetParam().places);
    const Thing point = MakeSpawnPoint();
    Frame();
    EXPECT_EQ(Has<Delay>(point), GetParam().marked);
}

// The lambda turns each name into part of the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Places, BuyerSpawnMarking,
    ::testing::Values(
        PlaceCase{"ALoungerCounterWithRoom", Places::LoungerCounterWithRoom, true},
        PlaceCase{"AFullLoungerQueue", Places::FullLoungerQueue, false},
        PlaceCase{"AsManyBoundForLoungersAsTheQueueTakes",
                  Places::AsManyBoundForLoungersAsTheQueueTakes, false},
        PlaceCase{"ALockedCounter", Places::LockedCounter, false},
        PlaceCase{"EveryCounterFullButTheBeach", Places::EveryCounterFullButTheBeach, true},
        PlaceCase{"EveryPlaceFull", Places::EveryPlaceFull, false},
        PlaceCase{"AsManyVisitorsAsMaxBuyerCount", Places::AsManyVisitorsAsMaxBuyerCount, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuyerSpawnMarkingSystemTest, ThePointIsMarkedAtTheFirstStepWithRoomAgain) {
    Counter counter = LoungerCounter();
    Queue(Line(counter), 4);
    const Thing point = MakeSpawnPoint();
    Frames(3);
    ASSERT_FALSE(Has<Delay>(point));
    // The visitor leaves only the line and stays alive, so it is the free place and not a smaller
    // population that lets the point go on.
    Line(counter).pop_back();
    Frame();
    EXPECT_TRUE(Has<Delay>(point)) << "a visitor is asked for and the cool-down starts";
    EXPECT_GE(Get<Delay>(point).time, Settings().BuyerSettings().MinSpawnTime() - kFrameSeconds)
        << "a spawn time between minSpawnTime and maxSpawnTime, less one step";
}

}  // namespace

}  // namespace Client
