#include "Client/Features/BuyerModule/VisitorTestWorld.h"
#include "Client/Graphs/Buyer/GetPathNumberAfterBarActionTask.h"
#include "Client/Graphs/SingleTaskRun.h"
#include "Gannet/ECS/GNEntity.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class GetPathNumberAfterBarActionTaskTest : public VisitorTestWorld {
protected:
    /// A visitor done at the bar: a live entity root, as the visitor template has.
    Thing DoneAtTheBar() {
        engine::GameObject& object = runtime.graph.CreateObject("Visitor");
        object.AddComponent<Gannet::GNEntity>();
        Frame();
        Thing visitor;
        visitor.object = &object;
        visitor.handle = object.GetComponent<Gannet::GNEntity>()->PackedEntity();
        visitor.handle.Unpack(world, visitor.entity);
        world->GetPool<Buyer>().Add(visitor.entity);
        world->GetPool<Spawned>().Add(visitor.entity);
        return visitor;
    }
    /// Runs the task on `visitor` until it ends; its place goes to the variable "location".
    SingleTaskRun Decide(const Thing& visitor) {
        SingleTaskRun run(runtime, *visitor.object,
                          R"({"task": "GetPathNumberAfterBarActionTask",
                              "params": {"outLocation": {"var": "location"}}})",
                          R"({"location": {"type": "Location", "value": "None"}})");
        FramesUntil([&run] { return run.ended(); }, 3);
        return run;
    }
};

TEST_F(GetPathNumberAfterBarActionTaskTest, AVisitorGoesOnToTheLineWithRoomAndIsBoundForIt) {
    LoungerCounter();
    VisitorTestWorld::Queue(Line(MakeBeach()), 2);
    const Thing visitor = DoneAtTheBar();
    SingleTaskRun run = Decide(visitor);
    EXPECT_EQ(run.state(), "Succeeded");
    EXPECT_EQ(run.blackboard().Get<Location>("location"), Location::Lounger);
    EXPECT_TRUE(Has<LoungerTarget>(visitor));
}

// With every line full, joining one anyway would grow it past its room: the task fails, and the
// visitor's graph sends it home.
TEST_F(GetPathNumberAfterBarActionTaskTest, AVisitorWithNoLineLeftWithRoomIsBoundForNone) {
    LoungerCounter();
    Bound<LoungerTarget>(4);
    VisitorTestWorld::Queue(Line(MakeBeach()), 4);
    const Thing visitor = DoneAtTheBar();
    SingleTaskRun run = Decide(visitor);
    EXPECT_EQ(run.state(), "Failed");
    EXPECT_EQ(run.blackboard().Get<Location>("location"), Location::None);
    EXPECT_FALSE(Has<BeachTarget>(visitor));
    EXPECT_FALSE(Has<LoungerTarget>(visitor));
}

}  // namespace
}  // namespace Client
