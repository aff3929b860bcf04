// Behaviour trees stepped frame by frame: sequence and selector semantics, the inverter, repeat
// with a count and forever, the timed wait, and looping trees.

#include "GraphTestWorld.h"

namespace engine::graphs::test {
namespace {

using BehaviourTreeRunTest = GraphTestWorld;

TEST_F(BehaviourTreeRunTest, ASequenceRunsItsChildrenInOrderAcrossSteps) {
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Tree");
    bot.blackboard().Set<bool>("left", true);

    Frame();  // the selector succeeds at its first child; the repeat's first run
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/rep:init", "Bot/rep:start", "Bot/rep:success"}));
    Frame();  // the second run ends the repeat, and the wait of 0.05 s starts
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/rep:start", "Bot/rep:success"}));
    Frame();
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(bot.isRunning());
    Frame();  // 0.06 s since the wait started
    EXPECT_EQ(TakeJournal(),
              (Lines{"Bot/last:init", "Bot/last:start", "Bot/last:update", "Bot/last:success"}));
    EXPECT_EQ(bot.status(), RunStatus::Success);
}

TEST_F(BehaviourTreeRunTest, ASelectorTriesItsChildrenUntilOneSucceeds) {
    struct Case {
        bool left;
        bool right;
        bool fallbackOk;
        Lines firstStep;
        RunStatus status;
    };
    const Case cases[] = {
        // The inverted condition succeeds when its condition fails: no fallback.
        {false,
         false,
         true,
         {"Bot/rep:init", "Bot/rep:start", "Bot/rep:success"},
         RunStatus::Running},
        {false,
         true,
         true,
         {"Bot/fallback:init", "Bot/fallback:start", "Bot/fallback:success", "Bot/rep:init",
          "Bot/rep:start", "Bot/rep:success"},
         RunStatus::Running},
        // Every child failed: the selector fails, and with it the sequence and the tree.
        {false,
         true,
         false,
         {"Bot/fallback:init", "Bot/fallback:start", "Bot/fallback:failure"},
         RunStatus::Failure},
    };
    for (const Case& c : cases) {
        GameObject& object = graph.CreateObject("Bot");
        auto& bot = object.AddComponent<BehaviourTreeOwner>();
        bot.graphAsset = AssetKey{"graphs/Tree"};
        bot.blackboard().Set<bool>("left", c.left);
        bot.blackboard().Set<bool>("right", c.right);
        bot.blackboard().Set<bool>("fallbackOk", c.fallbackOk);
        bot.StartGraph();
        Frame();
        EXPECT_EQ(TakeJournal(), c.firstStep) << c.left << c.right << c.fallbackOk;
        EXPECT_EQ(bot.status(), c.status) << c.left << c.right << c.fallbackOk;
        graph.Destroy(object);
        Frame();
        TakeJournal();
    }
}

TEST_F(BehaviourTreeRunTest, RepeatForeverStartsAtMostOneRunPerStep) {
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Forever");
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/tick:init", "Bot/tick:start", "Bot/tick:success",
                                    "Bot/tock:init", "Bot/tock:start", "Bot/tock:update"}));
    Frame();  // the run ends; the next one waits for the next step
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/tock:update", "Bot/tock:success"}));
    Frame();
    EXPECT_EQ(TakeJournal(),
              (Lines{"Bot/tick:start", "Bot/tick:success", "Bot/tock:start", "Bot/tock:update"}));
    EXPECT_TRUE(bot.isRunning());
}

TEST_F(BehaviourTreeRunTest, ALoopingTreeStartsAgainInsteadOfEnding) {
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Loop");
    Frame();
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/once:init", "Bot/once:start", "Bot/once:success",
                                    "Bot/once:start", "Bot/once:success"}));
    EXPECT_TRUE(bot.isRunning());
}

}  // namespace
}  // namespace engine::graphs::test
