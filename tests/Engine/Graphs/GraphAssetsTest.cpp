// The asset cache: one read per key, shared; a failed read is not kept.

#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphAssets.h"
#include "GraphTestWorld.h"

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

}  // namespace
}  // namespace engine::graphs::test
