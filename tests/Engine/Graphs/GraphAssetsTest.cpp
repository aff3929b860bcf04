// The asset cache: one read per key, shared; a failed read is not kept; a graph written in code
// stands in for a key.

#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphAssets.h"
#include "GraphTestWorld.h"

#include <nlohmann/json.hpp>

namespace engine::graphs::test {
namespace {

TEST(GraphAssetsTest, ReadsEachKeyOnceAndKeepsNoFailure) {
    ValueTypes types;
    TaskRegistry tasks(types);
    tasks.Register<Step>("Step");
    AssetCatalog catalog(GraphDataDir());
    GraphAssets assets(catalog, types, tasks);

    const auto loop = assets.Load("graphs/Loop");
    EXPECT_EQ(assets.Load("graphs/Loop"), loop);
    EXPECT_EQ(loop->kind(), GraphKind::BehaviourTree);
    // Flag is not registered here: the file is bad for these tasks, every time it is asked for.
    EXPECT_THROW(assets.Load("graphs/Machine"), AssetError);
    tasks.Register<Flag>("Flag");
    EXPECT_THROW(assets.Load("graphs/Machine"), AssetError) << "Add is still missing";
    tasks.Register<Add>("Add");
    EXPECT_EQ(assets.Load("graphs/Machine")->kind(), GraphKind::StateMachine);
    EXPECT_EQ(assets.size(), 2u);
}

TEST(GraphAssetsTest, AGraphWrittenInCodeStandsForItsKeyUntilABadOneIsRefused) {
    ValueTypes types;
    TaskRegistry tasks(types);
    tasks.Register<Step>("Step");
    AssetCatalog catalog(GraphDataDir());
    GraphAssets assets(catalog, types, tasks);

    const auto added = assets.Add(
        "graphs/Loop", nlohmann::json::parse(R"({ "kind": "stateMachine", "start": "Only",
            "states": [ { "name": "Only", "actions": [ { "task": "Step" } ] } ] })"));
    EXPECT_EQ(assets.Load("graphs/Loop"), added) << "in place of the file";
    EXPECT_EQ(added->kind(), GraphKind::StateMachine);
    EXPECT_THROW(assets.Add("graphs/Loop", nlohmann::json::parse(R"({ "kind": "tree" })")),
                 AssetError);
    EXPECT_EQ(assets.Load("graphs/Loop"), added);
}

}  // namespace
}  // namespace engine::graphs::test
